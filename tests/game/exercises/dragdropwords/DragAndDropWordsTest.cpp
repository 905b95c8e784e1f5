// The word-list exercises, each switched on by its guide conversation:
// the list it opens, the description of a dragged word, Next only once a
// word is placed, the words it publishes and the scene it resumes at.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/exercises/dragdropwords/DragAndDropWords.h"
#include "game/screens/ListScreen.h"
#include "tests/game/exercises/ExerciseFixture.h"

namespace {

using engine::InputDriver;
using Words = std::vector<std::string>;

// Runs the word-list exercises through one table of expectations, from the guide scene that opens
// a list to the scene where the conversation resumes. Open() starts an exercise and finds its
// ListScreen, then the tests drag words onto snap points and leave with the arrow key or the Next
// button. The parameterised test takes each row through the whole path, and the remaining tests
// pick rows by index for behaviour that differs between exercises. Chosen words are published in
// static vectors, which a row points to through result, so they can be read after the screen has
// gone.
struct WordListCase {
    const char* member;
    int level;
    const char* handOff;  // the guide scene whose Next opens it
    const char* next;     // the scene it resumes at
    const char* title;    // null: the template's own
    int wordCount;
    const char* secondWord;
    const char* secondDescription;
    std::vector<std::string>* result;  // null: publishes nothing
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WordListCase. Failures then name the exercise instead of dumping the struct's bytes.
void PrintTo(const WordListCase& c, std::ostream* os) { *os << c.member; }

// Order matters: tests below use rows 0 to 4, 7 and 9 by index. New rows belong at the end, or
// those indices must change with them.
const WordListCase kCases[] = {
    {"DragAndDropWords", 1, "GuideScene17", "GuideScene18", "Lequel de ces éléments te concerne?",
     10, "D’humeur changeante", "mon humeur monte et descend sans prévenir",
     &DragAndDropWords::m_L1destinationText},
    {"L2DragAndDropWords", 2, "L2GuideScene17", "L2GuideScene18", "LES CHOSES QUE JE VAIS FAIRE",
     18, "Famille/ami.e.s", "passer du temps avec les gens que j’aime.",
     &L2DragAndDropWords::m_L2destinationText},
    {"L3DragDropWords", 3, "L3GuideScene16", "L3GuideScene17",
     "Je peux REPÉRER que je suis en colère quand :", 16, "Papillons",
     "j’ai des papillons dans le ventre", nullptr},
    {"L3DragDropWords2", 3, "L3GuideScene18", "L3GuideScene19",
     "Je peux REPÉRER que je me sens déçu.e ou blessé.e lorsque :", 10, "Cœur « serré »",
     "j’ai le cœur serré", nullptr},
    {"L3DragDropWords3", 3, "L3GuideScene19", "L3GuideScene20", "Mes déclencheurs :", 14,
     "Tricheri", "quelqu’un qui triche", &L3DragDropWords3::m_L3destinationText},
    {"L3DragDropWords4", 3, "L3GuideScene24", "L3GuideScene25", "Mes capacités de distraction :",
     12, "Texter", "envoyer un message à quelqu’un", &L3DragDropWords4::m_L3destinationText},
    {"L3DragDropWords5", 3, "L3GuideScene45", "L3GuideScene46",
     "Ce que j’aimerais essayer à partir d’aujourd’hui :", 6, "Distractions",
     "capacités de distraction (faire autre chose)", &L3DragDropWords5::m_L3destinationText},
    {"L3DragWordsHowIReact", 3, "L3GuideScene11", "L3GuideScene12", nullptr, 10, "Pleurer",
     "je pleure", nullptr},
    {"L4DragDropWords", 4, "L4GuideScene26", "L4GuideScene27", "Mes Taviks :", 16, "Humour",
     "je sais faire rire les autres", &L4DragDropWords::m_L4destinationText},
    {"L4DragDropWords2", 4, "L4GuideScene24", "L4GuideScene25", nullptr, 7, "Getting bullied",
     "Someone keeps picking on me.", &L4DragDropWords2::m_L4destinationText},
};

class WordListTest : public ExerciseTest {
protected:
    // Opens the exercise from its conversation; the problem list of level 4
    // opens from answer B of the guide's question.
    void Open(const WordListCase& c) {
        // Must come before the hand-off, since the conversation switches on an exercise that has
        // to exist by then.
        exercise = Add(c.level, c.member);
        ASSERT_NE(exercise, nullptr);
        if (std::string(c.member) == "L4DragDropWords2") {
            AtLevel(4);
            ASSERT_TRUE(reader->GeneralReadFromXML(engine::Resources::LoadText(
                "LevelData/Level 4/guide_4")));
            runner->SetEnabled(true);
            // The runner is put straight on the question scene. B then picks the answer, and the
            // arrow key moves on from it to open the list.
            runner->SetCurrentDialogue(c.handOff);
            Step();
            InputDriver::TapKey(engine::KeyCode::B);
            Step(2);
            PressRight();
        } else {
            HandOffFrom(c.level, c.handOff);
            Step();
        }
        ASSERT_TRUE(exercise->IsEnabled());
        screen = Screen("ListScreen");
        ASSERT_NE(screen, nullptr);
        list = screen->GetComponent<ListScreen>();
    }
    // Index i follows the list's own word order, which does not change when a word is dragged to a
    // slot.
    std::string WordText(int i) const {
        return list->dragAndDrops[i]->gameObject()->GetComponentInChildren<engine::Text>()->text();
    }
    void Place(int word, int slot) {
        // Starts from the word's current position, so it also works for a word that has been moved
        // before. Callers step a frame afterwards so the list can take the drop into account.
        DragMouse(OnScreen(list->dragAndDrops[word].Get()), OnScreen(list->snapPoints[slot].Get()));
    }

    engine::Component* exercise = nullptr;
    // Open() sets these again for each exercise. The screen is destroyed at the hand-back, so
    // anything needed from list must be read before that.
    engine::GameObject* screen = nullptr;
    ListScreen* list = nullptr;
};

// Separate from WordListTest so that the plain tests run once instead of once per row.
class WordListByMemberTest : public WordListTest,
                             public testing::WithParamInterface<WordListCase> {};

TEST_P(WordListByMemberTest, OpensItsListTakesAChoiceAndResumesTheConversation) {
    const WordListCase& c = GetParam();
    Open(c);
    ASSERT_EQ(static_cast<int>(list->dragAndDrops.size()), c.wordCount);
    EXPECT_EQ(WordText(1), c.secondWord);
    // A null title means the exercise leaves the heading of the screen template unchanged.
    EXPECT_EQ(list->title->text(), c.title ? c.title : "Glisse et dépose :");

    // Nothing placed: no Next button, and the arrow key does nothing.
    Step();
    EXPECT_FALSE(list->nextButton->activeSelf());
    PressRight();
    Step();
    EXPECT_TRUE(exercise->IsEnabled());
    EXPECT_NE(runner->GetCurrentScene(), c.next);

    // The dragged word's description shows while it is held.
    const auto frame = InputDriver::NextFrame();
    InputDriver::PressMouse(OnScreen(list->dragAndDrops[1].Get()), frame);
    InputDriver::MoveMouse(OnScreen(list->snapPoints[0].Get()), frame + 1);
    InputDriver::ReleaseMouse(OnScreen(list->snapPoints[0].Get()), frame + 2);
    Step(2);
    EXPECT_EQ(list->description->text(), c.secondDescription);
    Step();
    // Slot 0 now holds word 1, so word 0 goes to slot 1. Slot order and drop order both put word 1
    // first, so the expected result, word 0 before word 1, can only come from list order.
    Place(0, 1);
    Step();
    EXPECT_TRUE(list->nextButton->activeSelf());
    if (c.result) {
        EXPECT_EQ(*c.result, (Words{WordText(0), c.secondWord})) << "in list order";
    }

    // Copied now because WordText() reads from the screen that the key press is about to remove.
    const std::string first = WordText(0);
    PressRight();
    Step();
    EXPECT_FALSE(exercise->IsEnabled());
    EXPECT_EQ(Screen("ListScreen"), nullptr);
    EXPECT_TRUE(runner->IsEnabled());
    EXPECT_EQ(runner->GetCurrentScene(), c.next);
    EXPECT_EQ(Global::arrowKey, "");
    // The published choice has to outlive the screen.
    if (c.result) {
        EXPECT_EQ(*c.result, (Words{first, c.secondWord}));
    }
}

// The member name becomes the test's suffix, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Members, WordListByMemberTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.member); });

TEST_F(WordListTest, TheNextButtonHandsBackLikeTheArrowKey) {
    // Row 4 is L3DragDropWords3, whose word 3 is "Bagarres".
    Open(kCases[4]);
    Place(3, 0);
    Step();
    ClickNext(screen);
    Step();
    EXPECT_EQ(runner->GetCurrentScene(), "L3GuideScene20");
    EXPECT_EQ(L3DragDropWords3::m_L3destinationText, (Words{"Bagarres"}));
}

TEST_F(WordListTest, ChoicesStartEmptyOrAsOneEmptyEntry) {
    for (const WordListCase& c : kCases) {
        // Exercises that publish nothing have no vector to check. No list is opened in this test,
        // so the vectors are seen before a choice is made.
        if (!c.result) continue;
        EXPECT_EQ(c.result->size(), std::string(c.member) == "L3DragDropWords5" ? 1u : 6u)
            << c.member;
        for (const std::string& entry : *c.result) EXPECT_EQ(entry, "") << c.member;
    }
}

TEST_F(WordListTest, WordsTakenOffTheSlotsEmptyTheChoiceButTheProblemListKeepsItsLast) {
    for (const WordListCase* c : {&kCases[0], &kCases[9]}) {
        SCOPED_TRACE(c->member);
        // GoogleTest calls SetUp() once per test, so the second exercise needs the engine
        // restarted and the fixture set up again by hand to start clean.
        RestartEngine();
        SetUp();
        Open(*c);
        Place(2, 0);
        Step();
        // The target is a bare screen point away from the slots, which takes the word off slot 0
        // again.
        DragMouse(OnScreen(list->dragAndDrops[2].Get()), {900, 80});
        Step();
        const bool keepsLast = c == &kCases[9];
        EXPECT_EQ(*c->result, keepsLast ? Words{WordText(2)} : Words{});
        PressRight();
        // Holds for the problem list too, although its vector still has the word: Next depends on
        // what lies on the slots, not on what was published.
        EXPECT_TRUE(exercise->IsEnabled()) << "nothing placed: no Next";
        EXPECT_NE(runner->GetCurrentScene(), c->next);
    }
}

TEST_F(WordListTest, LevelOneShowsItsInstructionWheneverNoWordIsHeld) {
    Open(kCases[0]);
    const std::string instruction = list->description->text();
    EXPECT_NE(instruction.find("jusqu'à 6 choses"), std::string::npos) << instruction;
    const auto frame = InputDriver::NextFrame();
    InputDriver::PressMouse(OnScreen(list->dragAndDrops[5].Get()), frame);
    InputDriver::MoveMouse({700, 200}, frame + 1);
    // No release is booked yet, so word 5 is still held and its own description replaces the
    // instruction.
    Step(2);
    EXPECT_EQ(list->description->text(), "je dors beaucoup ou je n’arrive pas à dormir du tout");
    InputDriver::ReleaseMouse({700, 200});
    Step(2);
    EXPECT_EQ(list->description->text(), instruction);
}

TEST_F(WordListTest, TheGuidesListsResumeAtTheirSceneAlthoughTheRunnerRestartsTheGuide) {
    // Before their first frame these clear the run flag, so the runner
    // reloads the guide's conversation when they hand back.
    for (int i : {0, 1, 2}) {
        const WordListCase& c = kCases[i];
        SCOPED_TRACE(c.member);
        RestartEngine();
        SetUp();
        Open(c);
        // Checked before the hand-back to show that the flag really was cleared, which is what
        // makes the runner reload the guide.
        EXPECT_FALSE(Global::levelStarted);
        Place(0, 0);
        Step();
        PressRight();
        EXPECT_TRUE(Global::levelStarted);
        // The reload must not win over the resume scene: row 1 has to continue at L2GuideScene18,
        // not at the start of its guide.
        EXPECT_EQ(runner->GetCurrentScene(), c.next);
    }
}

TEST_F(WordListTest, HowIReactTakesItsScreenDownWhenSwitchedOffFromOutside) {
    Open(kCases[7]);
    exercise->SetEnabled(false);
    Step();
    EXPECT_EQ(Screen("ListScreen"), nullptr);

    // Runs second on purpose of order: this exercise leaves its ListScreen behind, and a leftover
    // screen would make the first check fail.
    Open(kCases[3]);
    exercise->SetEnabled(false);
    Step();
    EXPECT_NE(Screen("ListScreen"), nullptr) << "the other lists leave theirs";
}

TEST_F(WordListTest, TheLevelThreeAngerSignsAreDescribedInFrench) {
    // The cast is unchecked, so the name given to Add() must be that of a WordListExercise. The
    // exercise is not opened, as its words and descriptions can be read without a screen.
    auto* anger = static_cast<WordListExercise*>(Add(3, "L3DragDropWords"));
    for (const std::string& word : anger->m_keyWordText) {
        const std::string text = anger->WordsHoverOverText(word);
        // An English description would contain this phrase, so its absence together with a
        // non-empty text is the test for each word.
        EXPECT_EQ(text.find("Drag and drop"), std::string::npos) << word;
        EXPECT_FALSE(text.empty()) << word;
    }
    auto* qualities = static_cast<WordListExercise*>(Add(4, "L4DragDropWords"));
    EXPECT_EQ(qualities->WordsHoverOverText("Ne pas être enlisé.e"), "on peut me faire confiance.");
}

}  // namespace
