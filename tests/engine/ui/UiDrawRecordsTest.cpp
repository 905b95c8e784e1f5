// What the retained UI shows, as a player would see it: visible texts and
// images in drawing order, with hidden, disabled and faded-out ones left out.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawRecords.h"

namespace {

using engine::UiDrawRecord;

class UiDrawRecordsTest : public ui_test::UiTest {};

TEST_F(UiDrawRecordsTest, VisibleElementsInDrawingOrderWithTheirShownAlpha) {
    auto* panel = Element("Panel", {0, 0}, {400, 200});
    Add<engine::Image>(panel);
    auto* label = Element("Label", {0, 50}, {300, 40}, panel);
    Add<engine::Text>(label)->SetText("Hello there.");
    auto* hidden = Element("Hidden", {0, -50}, {300, 40}, panel);
    Add<engine::Text>(hidden)->SetText("not shown");
    hidden->gameObject()->SetActive(false);
    auto* faded = Element("Faded", {0, -80}, {300, 40}, panel);
    auto* fadedText = Add<engine::Text>(faded);
    fadedText->SetText("faded out");
    // The object stays active and enabled; zero alpha alone must keep it out of the records.
    fadedText->SetColor({1, 1, 1, 0});
    auto* group = Add<engine::CanvasGroup>(panel);
    group->SetAlpha(0.5f);

    const auto records = engine::UiDrawRecords();
    // Panel and Label remain: Hidden is inactive and Faded is fully transparent.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, UiDrawRecord::Kind::Image);
    EXPECT_EQ(records[0].object, "Panel");
    // The record holds the alpha as shown, with the group's 0.5 already applied to the image's own
    // colour.
    EXPECT_FLOAT_EQ(records[0].color.a, 0.5f);
    // Part of the text is enough to find a record, and nullptr means that no record matches.
    const UiDrawRecord* hello = engine::FindUiText(records, "Hello");
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->object, "Label");
    // Label's centre is (512, 434), so its lower-left corner is (512 - 150, 434 - 20).
    EXPECT_EQ(hello->rect, engine::Rect(362, 414, 300, 40));
    EXPECT_EQ(engine::FindUiText(records, "not shown"), nullptr);

    // Switching off the canvas hides everything below it, though the elements themselves are
    // unchanged.
    canvas->SetEnabled(false);
    EXPECT_TRUE(engine::UiDrawRecords().empty());
}

}  // namespace
