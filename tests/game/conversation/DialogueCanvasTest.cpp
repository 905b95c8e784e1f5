// The dialogue canvas and its boxes: which box a statement goes to, the
// buttons, the choice box's selection and layout, the tooltip, and whether
// text shows (which holds the player still).

#include <string>

#include "ConversationFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawRecords.h"
#include "game/conversation/TooltipBox.h"

namespace {

// Calls the canvas and its boxes directly, with no conversation running, to pin down the rules the
// runner relies on. Statements go in through the canvas, which picks the box, while choices are
// built up answer by answer with the Choices helper. Clicks and selections stay stored in a box
// until they are read, reset or cleared by enabling it. Because no talk is running, the choice box
// hides itself at the next Step unless overrideSelfHide is set, so tests that step with it open
// set that first.
const engine::Color kName{0.82f, 0, 0.54f, 1};

// Works on the canvas from ConversationTest without loading any scenes or enabling the runner.
class DialogueCanvasTest : public ConversationTest {
protected:
    // Activates the box before filling it, because enabling clears selections and clicks.
    // SetChoice reports through shown whether an answer appears, and the sum picks the layout:
    // {"A", "B", "", "D"} gives 3. A list of fewer than four does not touch the remaining answers,
    // so a test that reuses the box passes empty strings to clear them.
    MultiChoiceBox* Choices(std::initializer_list<const char*> answers) {
        MultiChoiceBox* box = canvas->multiChoiceBox.Get();
        box->gameObject()->SetActive(true);
        box->SetStatementData("Cass", "Which?", kName, "");
        int index = 0, total = 0;
        for (const char* answer : answers) {
            int shown = 0;
            box->SetChoice(index++, answer, shown);
            total += shown;
        }
        box->ChangeSize(total);
        return box;
    }

    // Reads the answer's own active flag, where Shows would also need every parent to be active. A
    // reference to nothing counts as off.
    static bool On(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
};

// The limit lies between four and five lines, that is, between three and four line breaks. The
// empty text comes after the large case, so it also shows the return to the normal box.
TEST_F(DialogueCanvasTest, FiveLinesGoToTheLargeBox) {
    struct Case {
        const char* text;
        bool large;
    };
    for (const Case& c :
         {Case{"1\n2\n3\n4", false}, Case{"1\n2\n3\n4\n5", true}, Case{"", false}}) {
        SCOPED_TRACE(c.text);
        StatementBox* box = canvas->ShowStatementBox("Cass", c.text, kName, false, true);
        EXPECT_EQ(box == canvas->largeStatementBox.Get(), c.large);
        EXPECT_EQ(Shows(canvas->largeStatementBox), c.large);
        EXPECT_EQ(Shows(canvas->statementBox), !c.large);
    }
}

// Repeating a text must not lose a click that has not been read yet, though the buttons still
// follow the new arguments. WasNextClicked clears the click as it reports it, hence true and then
// false.
TEST_F(DialogueCanvasTest, SameTextKeepsTheBoxAndItsClicks) {
    StatementBox* box = canvas->ShowStatementBox("Cass", "Hi", kName, false, true);
    box->nextButton->onClick.Invoke();
    EXPECT_EQ(canvas->ShowStatementBox("Cass", "Hi", kName, true, false), box);
    EXPECT_TRUE(box->nextClicked);
    EXPECT_TRUE(Shows(box->previousButton));
    EXPECT_FALSE(Shows(box->nextButton));
    EXPECT_TRUE(box->WasNextClicked());
    EXPECT_FALSE(box->WasNextClicked());
}

// A change of text can also change the box, here from five lines to one. Without hiding the old
// one, both would stand on screen together.
TEST_F(DialogueCanvasTest, NewTextHidesBothBoxesFirst) {
    StatementBox* large = canvas->ShowStatementBox("Cass", "1\n2\n3\n4\n5", kName, true, true);
    ASSERT_TRUE(Shows(large));
    StatementBox* normal = canvas->ShowStatementBox("Cass", "short", kName, false, true);
    EXPECT_FALSE(Shows(large));
    EXPECT_TRUE(Shows(normal));
    EXPECT_FALSE(Shows(normal->previousButton));
    EXPECT_TRUE(Shows(normal->nextButton));
    EXPECT_EQ(TextOf(normal->characterName), "Cass");
    EXPECT_EQ(normal->characterName->color(), kName);
}

// HideStatement closes the statement boxes alone, while HideDialogue closes the choice box too.
TEST_F(DialogueCanvasTest, TextShowsWhileAnyBoxShows) {
    EXPECT_FALSE(canvas->textShowing());
    Choices({"A) one", "B) two"});
    canvas->ShowStatementBox("Cass", "Hi", kName, false, false);
    EXPECT_TRUE(canvas->textShowing());
    // Hiding the statements leaves the choice box up: still no walking.
    canvas->HideStatement();
    EXPECT_TRUE(canvas->textShowing());
    canvas->HideDialogue();
    EXPECT_FALSE(canvas->textShowing());
}

// The tooltip has no call to close it here: it goes once the calls stop, and two frames without
// one are enough.
TEST_F(DialogueCanvasTest, TooltipStaysWhileCalledEveryFrame) {
    for (int frame = 0; frame < 3; ++frame) {
        canvas->ShowTooltip("Press Space");
        Step();
        EXPECT_TRUE(Shows(canvas->toolTipBox));
    }
    EXPECT_EQ(TextOf(canvas->toolTipBox->toolTipText), "Press Space");
    Step();
    Step();
    EXPECT_FALSE(Shows(canvas->toolTipBox));
}

// The first canvas keeps the shared instance pointer. Objects whose destruction has been requested
// may still be in the list, so they are left out of the count.
TEST_F(DialogueCanvasTest, SecondCanvasGivesWayToTheFirst) {
    engine::Resources::Instantiate("DynamicUI/DialogueCanvas");
    Step();
    EXPECT_EQ(TextDisplayCanvas::instance.Get(), canvas);
    int canvases = 0;
    for (engine::GameObject* o : engine().AllObjects()) {
        if (o->GetComponent<TextDisplayCanvas>() && !o->IsDestroyRequested()) ++canvases;
    }
    EXPECT_EQ(canvases, 1);
}

// The caller gives the bare name and the canvas looks it up under UI/. An unknown name returns
// null and leaves a message in the log.
TEST_F(DialogueCanvasTest, ShowPrefabMakesTheScreenUnderTheCanvas) {
    engine::Resources::RegisterTemplate("UI/StopIt", [](engine::GameObject&) {});
    engine::GameObject* screen = canvas->ShowPrefab("StopIt");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->transform()->parent(), canvas->transform());
    engine::Resources::UnregisterTemplate("UI/StopIt");

    engine::CapturedLog log;
    EXPECT_EQ(canvas->ShowPrefab("NoSuchScreen"), nullptr);
    EXPECT_TRUE(log.Contains("Couldn't find NoSuchScreen"));
}

// The click is recorded even where the answer is empty, so nextClicked alone does not prove that a
// choice was made. A tap on a real answer replaces the one before it.
TEST_F(DialogueCanvasTest, TapOnAnEmptyAnswerSelectsNothingButCountsAsNext) {
    MultiChoiceBox* box = Choices({"A) one", "B) two", "", ""});
    box->CSelected();
    EXPECT_FALSE(box->IsAnyOptionSelected());
    EXPECT_TRUE(box->nextClicked);
    box->ASelected();
    EXPECT_EQ(box->SelectedLetter(), "A");
    box->BSelected();
    EXPECT_EQ(box->SelectedLetter(), "B");
    EXPECT_FALSE(box->IsOptionSelected(0));
}

// A tap on A followed by key B leaves both selected, and SelectedLetter reports the first, A. Key
// C then clears B, the last keyboard choice held in lastChosen, but not the tapped A.
TEST_F(DialogueCanvasTest, KeyboardClearsOnlyItsOwnEarlierChoice) {
    MultiChoiceBox* box = Choices({"A) one", "B) two", "C) three", ""});
    // Kept up although no conversation runs.
    box->overrideSelfHide = true;
    box->ASelected();
    Global::multiChoice = "B";
    Step();
    EXPECT_TRUE(box->IsOptionSelected(0));
    EXPECT_TRUE(box->IsOptionSelected(1));
    EXPECT_EQ(box->SelectedLetter(), "A");
    Global::multiChoice = "C";
    Step();
    EXPECT_TRUE(box->IsOptionSelected(0));
    EXPECT_FALSE(box->IsOptionSelected(1));
    EXPECT_TRUE(box->IsOptionSelected(2));
    // A key for an answer that is not shown chooses nothing.
    Global::multiChoice = "D";
    Step();
    EXPECT_FALSE(box->IsOptionSelected(3));
    EXPECT_EQ(box->lastChosen, 2);
    // Selected answers are coloured.
    EXPECT_EQ(box->Label(1, 2)->color(), box->selectedColour);
    EXPECT_EQ(box->Label(2, 1)->color(), box->normalChoiceColour);
}

// The longest of A to C moves to the second grid and the other two stay in the first. In a tie the
// earlier answer wins, so A) equal beats C) equal. When A is the long one the grids start from the
// lower corner instead of the upper.
TEST_F(DialogueCanvasTest, ThreeAnswersPutTheLongestOnAFullRow) {
    struct Case {
        std::initializer_list<const char*> answers;
        int longest;
        engine::GridLayoutGroup::Corner corner;
    };
    using Corner = engine::GridLayoutGroup::Corner;
    const Case cases[] = {
        {{"A) no", "B) a long answer", "C) yes"}, 1, Corner::UpperLeft},
        {{"A) the longest one", "B) two", "C) three"}, 0, Corner::LowerLeft},
        {{"A) equal", "B) one", "C) equal"}, 0, Corner::LowerLeft},
        // C empty but D given: still three, and A to C follow the rule.
        {{"A) a", "B) the long one", "", "D) d"}, 1, Corner::UpperLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longest);
        MultiChoiceBox* box = Choices(c.answers);
        EXPECT_TRUE(box->gridLayout2->gameObject()->activeSelf());
        EXPECT_EQ(box->gridLayout1->constraintCount(), 2);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(On(box->choices1[i]), i != c.longest) << i;
            EXPECT_EQ(On(box->choices2[i]), i == c.longest) << i;
        }
        EXPECT_EQ(box->gridLayoutMain->startCorner(), c.corner);
    }
    // Empty strings switch off C and D, which the last case above may have left on in the shared
    // box.
    MultiChoiceBox* two = Choices({"A) one", "B) two", "", ""});
    EXPECT_FALSE(two->gridLayout2->gameObject()->activeSelf());
    EXPECT_EQ(two->gridLayout1->constraintCount(), 1);
    MultiChoiceBox* four = Choices({"A) 1", "B) 2", "C) 3", "D) 4"});
    EXPECT_FALSE(four->gridLayout2->gameObject()->activeSelf());
    EXPECT_EQ(four->gridLayout1->constraintCount(), 2);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(On(four->choices1[i]));
}

// One Step without a conversation closes the box. The second half fills it again and sets
// overrideSelfHide, which must keep it open.
TEST_F(DialogueCanvasTest, ChoiceBoxHidesItselfWhenNoConversationRuns) {
    MultiChoiceBox* box = Choices({"A) one", "B) two"});
    Step();
    EXPECT_FALSE(Shows(box));

    box = Choices({"A) one", "B) two"});
    box->overrideSelfHide = true;
    Step();
    EXPECT_TRUE(Shows(box));
}

// Hiding and showing the box gives it a fresh start, so an old answer cannot carry over into the
// next question. The blank statement switches the panel image off first, to show that enabling
// brings it back.
TEST_F(DialogueCanvasTest, EnablingClearsSelectionsClicksAndTheBlankPanel) {
    MultiChoiceBox* box = Choices({"A) one", "B) two"});
    box->ASelected();
    box->previousClicked = true;
    box->SetStatementData("", "", kName, "");
    EXPECT_FALSE(box->dialogueImage->IsEnabled());
    canvas->HideMultiChoice();
    box->gameObject()->SetActive(true);
    EXPECT_TRUE(box->dialogueImage->IsEnabled());
    EXPECT_FALSE(box->IsAnyOptionSelected());
    EXPECT_FALSE(box->nextClicked);
    EXPECT_FALSE(box->previousClicked);

    box->BSelected();
    Global::multiChoice = "A";
    // Also empties Global::multiChoice; a key left there would select its answer again at the next
    // update.
    box->ResetSelection();
    EXPECT_FALSE(box->IsAnyOptionSelected());
    EXPECT_FALSE(box->WasNextClicked());
    EXPECT_EQ(Global::multiChoice, "");
}

// Both boxes start hidden, and filling them has to activate them without a separate call.
TEST_F(DialogueCanvasTest, FillingEitherBoxShowsItOnScreen) {
    canvas->HideDialogue();
    Step();
    ASSERT_FALSE(Shows(canvas->multiChoiceBox));
    canvas->multiChoiceBox->overrideSelfHide = false;
    canvas->multiChoiceBox->SetStatementData("Gnat", "What do you fear?", kName, "");
    // Set after the fill, so that the fill alone is what showed the box, and before the Step,
    // which would otherwise close it.
    canvas->multiChoiceBox->overrideSelfHide = true;
    canvas->statementBox->SetStatementData("Cass", "Hello", kName);
    Step();
    EXPECT_TRUE(Shows(canvas->multiChoiceBox));
    EXPECT_TRUE(Shows(canvas->statementBox));
    const auto shown = engine::UiDrawRecords();
    EXPECT_NE(engine::FindUiText(shown, "What do you fear?"), nullptr);
    EXPECT_NE(engine::FindUiText(shown, "Hello"), nullptr);
    EXPECT_TRUE(canvas->textShowing());

    // A blank question hides the panel behind it, also when it shows the box.
    canvas->HideMultiChoice();
    // Showing the box turns its panel on, so the blank text has to switch it off after that, not
    // before.
    canvas->multiChoiceBox->SetStatementData("", "", kName, "");
    EXPECT_TRUE(Shows(canvas->multiChoiceBox));
    EXPECT_FALSE(canvas->multiChoiceBox->dialogueImage->IsEnabled());
}

// Valid answers are 0 to 3, so 4 is the first index past the end. Starting shown at 7 proves that
// the call writes the 0 itself.
TEST_F(DialogueCanvasTest, InvalidChoiceIsReported) {
    engine::CapturedLog log;
    int shown = 7;
    canvas->multiChoiceBox->SetChoice(4, "E) five", shown);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(log.Contains("Invalid choice! What happened here?"));
}

}  // namespace
