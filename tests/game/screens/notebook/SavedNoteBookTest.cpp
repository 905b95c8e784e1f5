// The saved notebook pages opened from the bag during a level: read-only
// pages filled from the notebook blocks, the player kept still while one
// shows, and the bag's flags as the pages leave them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/GuiModule.h"
#include "game/screens/notebook/SavedNoteBook.h"
#include "game/world/Bag.h"
#include "game/world/PlayerMovement.h"
#include "tests/game/screens/notebook/NotebookFixture.h"

namespace {

// Opens the saved pages by switching their components on, as the bag does, and reads the result
// from three places: the page's screen, the bag's flags and the log in Global::debugControls. The
// pages all sit on the one GUI object, so a test tells them apart by which component is enabled.
class SavedNoteBookTest : public ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        bag = engine::GameObject::Create("Bag")->AddComponent<Bag>();
        engine::GameObject::Create("Boy")->AddComponent<PlayerMovement>();
        // The index is one less than the page's level: pages[0] is level one's page and pages[5]
        // level six's. The summary of level seven is kept apart, as it is drawn without a page
        // screen.
        for (int n = 1; n <= 6; ++n) {
            pages.push_back(AddToGui("SavedL" + std::to_string(n) + "NoteBook"));
        }
        // The cast is unchecked and relies on the component name creating exactly this type.
        summary = static_cast<SavedL7NoteBook*>(AddToGui("SavedL7NoteBook"));
        Step();
    }
    engine::Component* AddToGui(const std::string& name) {
        // The object is inactive while the component is added, and the component is disabled
        // before it wakes. Otherwise the page would open itself during SetUp instead of when a
        // test enables it.
        gui->SetActive(false);
        engine::Component* c = gui->AddComponent(name);
        c->SetEnabled(false);
        gui->SetActive(true);
        return c;
    }
    // What the bag's notebook button does at the current level.
    void OpenFromBag() {
        // The page of the level before the current one, counted from zero: at level 2 this is
        // pages[0], at level 7 pages[5]. Only levels 2 to 7 give a valid index.
        pages[Global::CurrentLevelNumber() - 2]->SetEnabled(true);
        // The flag is the test's to raise but the page's to clear, which is how the tests see that
        // the notebook was closed.
        bag->m_bNotebookUp = true;
        Step();
    }
    CanvasNotebook* Page(int level) const { return OpenPage(level); }
    // Null once the page's screen is gone, which the tests use to check that a page has closed.
    CanvasNotebook* OpenPage(int level) const {
        engine::GameObject* screen = Screen("L" + std::to_string(level) + "Notebook");
        return screen ? screen->GetComponent<CanvasNotebook>() : nullptr;
    }
    // Finds a part of an entry anywhere in the log, so it shows that something happened, not when
    // or how often.
    static bool Logged(const std::string& entry) {
        for (const std::string& e : Global::debugControls) {
            if (e.find(entry) != std::string::npos) return true;
        }
        return false;
    }

    Bag* bag = nullptr;
    std::vector<engine::Component*> pages;
    SavedL7NoteBook* summary = nullptr;
};

TEST_F(SavedNoteBookTest, AtLevelTwoTheBagOpensLevelOnesPageAndNextClosesTheNotebook) {
    Global::CurrentLevelNumber() = 2;
    Global::userL1NoteBookDataBlocks = {"Sommeil", "", "Triste", "", "", ""};
    Global::userL1NoteBookManualBlocks = {"walked", "", "slept"};
    OpenFromBag();
    CanvasNotebook* page = Page(1);
    ASSERT_NE(page, nullptr);
    // The six answers are joined by five line breaks and the empty ones keep their line: two
    // breaks after "Sommeil", three after "Triste".
    EXPECT_EQ(page->ChangeableText[0]->text(), "Sommeil\n\nTriste\n\n\n");
    EXPECT_EQ(page->GetEnterText(0), "walked");
    EXPECT_EQ(page->GetEnterText(2), "slept");
    for (const auto& field : page->fields) EXPECT_FALSE(field->IsInteractable()) << "read-only";
    EXPECT_TRUE(Logged("^^SetMovement^^: False FROM:SavedL1NoteBook_OnEnable"));

    PressRight();
    EXPECT_FALSE(pages[0]->IsEnabled());
    EXPECT_FALSE(bag->m_bNotebookUp);
    // The page uses up the key press. Were it left standing, the same press could turn the next
    // page as well.
    EXPECT_EQ(Global::arrowKey, "");
    EXPECT_TRUE(Logged("^^SetMovement^^: True FROM:SavedL1NoteBook_OnEnable2"));
    EXPECT_FALSE(pages[1]->IsEnabled()) << "the level before the current one is the last";
    // The component is off at once, but the screen is checked only after one more frame.
    Step();
    EXPECT_EQ(Page(1), nullptr);
}

// Unlike the pages that join a block into one text, this one gives the first answer and the four
// Rapa answers a text each, in that order. It is closed with the Next button here, where the other
// tests use the arrow key.
TEST_F(SavedNoteBookTest, AtLevelSevenTheLevelSixPageShowsTheFourRapaAnswers) {
    Global::CurrentLevelNumber() = 7;
    Global::userL6NoteBookDataBlocks = {"Personne ne m’aime..."};
    Global::userL6NoteBookRapaBlocks = {"act", "see", "other", "check"};
    Global::userL6NoteBookManualBlocks = {"RAPA", "", ""};
    OpenFromBag();
    CanvasNotebook* page = Page(6);
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> shown{"Personne ne m’aime...", "act", "see", "other", "check"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(page->ChangeableText[i]->text(), shown[i]);
    EXPECT_EQ(page->GetEnterText(0), "RAPA");
    ClickNext(Screen("L6Notebook"));
    EXPECT_FALSE(pages[5]->IsEnabled());
    // Level six's page is the last at level 7; the summary must not follow it.
    EXPECT_FALSE(summary->IsEnabled());
    EXPECT_FALSE(bag->m_bNotebookUp);
}

// At level 4 the chain runs through pages one, two and three, one press for each. The third press
// closes the notebook, because page three belongs to the level before the current one.
TEST_F(SavedNoteBookTest, AnEarlierPageLeadsOnToThePageOfTheLevelBeforeTheCurrentOne) {
    Global::CurrentLevelNumber() = 4;
    pages[0]->SetEnabled(true);
    bag->m_bNotebookUp = true;
    Step();
    PressRight();
    EXPECT_TRUE(pages[1]->IsEnabled());
    EXPECT_TRUE(bag->m_bNotebookUp) << "still open: the next page shows";
    ASSERT_NE(Page(2), nullptr);
    PressRight();
    EXPECT_TRUE(pages[2]->IsEnabled());
    PressRight();
    EXPECT_FALSE(pages[3]->IsEnabled());
    EXPECT_FALSE(bag->m_bNotebookUp);
}

TEST_F(SavedNoteBookTest, EveryPageShowsItsBlocks) {
    struct Case {
        int level;
        std::vector<std::string> texts;
        std::vector<std::string> fields;
    };
    // Every entry is named after its place, so "3.1" is the second entry of block 3. A page that
    // reads the wrong block or the wrong entry shows it in the text.
    for (int b = 0; b < Global::kNotebookBlockCount; ++b) {
        auto& block = Global::NotebookBlock(b);
        for (std::size_t e = 0; e < block.size(); ++e) block[e] = std::to_string(b) + "." + std::to_string(e);
    }
    // A block shown as a text is joined with line breaks, while a block shown in fields gives one
    // entry to each. Level 4 takes its texts from blocks 7 and 9 and its fields from block 8
    // between them. Pages one and six have tests of their own above.
    const Case cases[] = {
        {2, {"2.0\n2.1\n2.2\n2.3\n2.4\n2.5"}, {"3.0", "3.1", "3.2"}},
        {3, {"4.0\n4.1\n4.2\n4.3\n4.4\n4.5", "5.0\n5.1\n5.2\n5.3\n5.4\n5.5", "6.0"}, {}},
        {4, {"7.0", "9.0\n9.1\n9.2\n9.3\n9.4\n9.5"}, {"8.0", "8.1", "8.2", "8.3", "8.4"}},
        {5, {"10.0\n10.1\n10.2\n10.3\n10.4\n10.5"}, {"11.0", "11.1", "11.2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // One level further on makes this page the last one, so the single press at the end of the
        // round closes the notebook and the next round starts with nothing open.
        Global::CurrentLevelNumber() = c.level + 1;
        OpenFromBag();
        CanvasNotebook* page = Page(c.level);
        ASSERT_NE(page, nullptr);
        for (std::size_t i = 0; i < c.texts.size(); ++i) EXPECT_EQ(page->ChangeableText[i]->text(), c.texts[i]);
        for (std::size_t i = 0; i < c.fields.size(); ++i) EXPECT_EQ(page->GetEnterText(static_cast<int>(i)), c.fields[i]);
        PressRight();
        EXPECT_FALSE(bag->m_bNotebookUp);
    }
}

// The flag is raised while a page is up and looked at one frame later. Level 3 opens page two,
// which puts it down again; level 2 opens page one, which leaves it alone.
TEST_F(SavedNoteBookTest, PagesTwoToSixKeepTheBagsItemListShutPageOneDoesNot) {
    Global::CurrentLevelNumber() = 3;
    OpenFromBag();
    bag->m_bToggleShowItems = true;
    Step();
    EXPECT_FALSE(bag->m_bToggleShowItems);
    // Page two has to be closed before the level changes, or it would still be up and clearing the
    // flag while page one is tested.
    PressRight();

    Global::CurrentLevelNumber() = 2;
    OpenFromBag();
    bag->m_bToggleShowItems = true;
    Step();
    EXPECT_TRUE(bag->m_bToggleShowItems);
}

// No key is pressed here, so the closing has to come from the component being disabled: it takes
// the screen down, clears the bag's flag and lets the player move again.
TEST_F(SavedNoteBookTest, APageSwitchedOffFromOutsideClosesAndFreesThePlayer) {
    Global::CurrentLevelNumber() = 2;
    OpenFromBag();
    pages[0]->SetEnabled(false);  // the bag's notebook button, pressed again
    Step();
    EXPECT_EQ(Page(1), nullptr);
    EXPECT_FALSE(bag->m_bNotebookUp);
    EXPECT_TRUE(Logged("^^SetMovement^^: True FROM:SavedL1NoteBook_OnDisable"));
}

TEST_F(SavedNoteBookTest, TheSummaryDrawsInANutshellAndClosesOnTheArrowKey) {
    // Texture and skin are set before the summary is enabled, so they are there for its first
    // drawn frame.
    summary->m_tShield = engine::Texture::Create("shield", 100, 100);
    summary->m_skin = engine::GuiSkin::Create("NoteBookSkin");
    for (const char* style : {"NoteBook", "NoteBookFont", "dilogBoxNextButton"}) {
        summary->m_skin->AddCustomStyle(engine::GuiStyle(style));
    }
    summary->SetEnabled(true);
    bag->m_bToggleShowItems = true;
    Step();
    EXPECT_FALSE(bag->m_bToggleShowItems);
    const auto& drawn = engine().GetModule<engine::GuiModule>().drawRecords();
    bool nutshell = false, shield = false;
    // Title and shield may be in different draw records, so both results are gathered over the
    // whole list. Records of other owners are skipped, as anything else on screen is listed too.
    for (const engine::DrawRecord& r : drawn) {
        if (r.owner != "SavedL7NoteBook") continue;
        nutshell |= r.text == "In a nutshell" && r.style == "NoteBookFont" && r.depth == -1;
        shield |= r.texture == "shield";
    }
    EXPECT_TRUE(nutshell);
    EXPECT_TRUE(shield);
    PressRight();
    EXPECT_FALSE(summary->IsEnabled());
    EXPECT_EQ(Global::arrowKey, "");
}

}  // namespace
