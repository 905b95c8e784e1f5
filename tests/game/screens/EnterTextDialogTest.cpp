// The text-entry dialog: the stack of fields, their headings and texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/screens/EnterTextDialog.h"
#include "tests/game/screens/ScreenFixture.h"

namespace {

class EnterTextDialogTest : public ScreenTest {
protected:
    EnterTextDialog* Open(const char* name = "EnterTextWithHeadings") {
        engine::GameObject* screen = canvas->ShowPrefab(name);
        return screen ? screen->GetComponent<EnterTextDialog>() : nullptr;
    }
    static std::string Heading(EnterTextDialog* d, int field) {
        // The heading is a child object of the field, found by this name.
        engine::Transform* h = d->inputFields[field]->transform()->Find("Heading");
        return h->gameObject()->GetComponent<engine::Text>()->text();
    }
    static void Type(EnterTextDialog* d, int field, const std::string& text) {
        d->inputFields[field]->GetComponent<engine::InputField>()->SetText(text);
    }
};

// Field 0 is the lowest and each further one lies 40 higher. The cases fit a lowest height of -80
// - 40 * (n / 2) in integer division: 6 fields start at -200, 4 at -160 and 1 at -80.
TEST_F(EnterTextDialogTest, StacksTheFieldsFromTheLowestUp) {
    struct Case {
        int fields;
        std::vector<float> heights;
    };
    for (const Case& c : {Case{6, {-200, -160, -120, -80, -40, 0}},
                          Case{4, {-160, -120, -80, -40}}, Case{1, {-80}}}) {
        EnterTextDialog* d = Open();
        d->SetNumFields(c.fields);
        Step();  // the dialog makes its fields before its first frame
        ASSERT_EQ(d->inputFields.size(), c.heights.size()) << c.fields;
        for (std::size_t i = 0; i < c.heights.size(); ++i) {
            EXPECT_FLOAT_EQ(d->inputFields[i]->transform()->localPosition().y, c.heights[i])
                << c.fields << " fields, field " << i;
        }
    }
}

TEST_F(EnterTextDialogTest, FieldsAreMadeOnceAndALaterCountOnlyChangesTheNumber) {
    EnterTextDialog* d = Open();
    d->CreateFields(4);
    // CreateFields has made the four fields already, so the dialog's own creation before its first
    // frame must not add more.
    Step();
    d->CreateFields(2);
    EXPECT_EQ(d->numFields, 2);
    EXPECT_EQ(d->inputFields.size(), 4u);
}

// Headings run from the top down but fields count from the bottom up, so heading i belongs to
// field n - 1 - i. With four fields "one" goes to field 3 and "four" to field 0; with two fields
// "a" goes to 1, "b" to 0, and the rest are dropped.
TEST_F(EnterTextDialogTest, TheFirstHeadingLabelsTheTopField) {
    EnterTextDialog* d = Open();
    d->CreateFields(4);
    d->SetHeadings({"one", "two", "three", "four"});
    EXPECT_EQ(Heading(d, 3), "one");
    EXPECT_EQ(Heading(d, 0), "four");

    // Fewer headings than fields label the top ones; extra ones are ignored.
    EnterTextDialog* few = Open();
    few->CreateFields(3);
    few->SetHeadings({"top"});
    EXPECT_EQ(Heading(few, 2), "top");
    EXPECT_EQ(Heading(few, 0), "");
    EnterTextDialog* many = Open();
    many->CreateFields(2);
    many->SetHeadings({"a", "b", "c", "d"});
    EXPECT_EQ(Heading(many, 1), "a");
    EXPECT_EQ(Heading(many, 0), "b");
}

TEST_F(EnterTextDialogTest, ReadsTheTypedTextOfEachFieldAndNothingBeyond) {
    EnterTextDialog* d = Open();
    d->CreateFields(3);
    Type(d, 0, "lowest");
    Type(d, 2, "top");
    EXPECT_EQ(d->GetText(0), "lowest");
    EXPECT_EQ(d->GetText(1), "");
    EXPECT_EQ(d->GetText(2), "top");
    // Indexes just outside the range on either side, 3 and -1 for three fields, give an empty text
    // instead of reaching past the list.
    EXPECT_EQ(d->GetText(3), "");
    EXPECT_EQ(d->GetText(-1), "");
    d->SetTitle("Title");
    EXPECT_EQ(d->title->text(), "Title");
}

}  // namespace
