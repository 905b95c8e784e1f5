// A gnat's spoken question on the dialogue canvas's choice box: what the
// box shows, when an answer counts, and when the question asks itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/exercises/DisplayQuestion.h"
#include "tests/game/exercises/ExerciseFixture.h"

namespace {

// Puts one gnat question on the choice box, answers it and watches when it is asked again.
// Enabling the component and calling Activate are separate steps, and the tests vary both. Askings
// are counted from the audio system's play events for the question's clip, while visibility is
// read from the box, so sound and display are checked independently. Waits are computed from this
// frame time: one second is 50 steps.
constexpr float kStep = 0.02f;

class GnatQuestionTest : public ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        engine().SetFrameTime(kStep);
        engine::GameObject* speaker = engine::GameObject::Create("GnatVoice");
        voice = speaker->AddComponent<engine::AudioSource>();
        engine::GameObject* gnat = engine::GameObject::Create("QuestionGnat");
        // The object stays inactive while its fields are filled in, and the component is disabled
        // before the object is activated, so a test decides when the question starts.
        gnat->SetActive(false);
        question = gnat->AddComponent<DisplayQuestion>();
        question->SetEnabled(false);
        // The string holds a backslash followed by the letter n, not a line break. The first test
        // expects the box to show a real line break in its place.
        question->Question = "Is this thought\\na fact?";
        // The position in the list is the option number: 0 and 2 carry text, 1 and 3 are empty and
        // get no visible choice.
        question->Options = {"Not always", "", "Always", ""};
        // The right answer is given by its text, which here equals option 0.
        question->CorrectOption = "Not always";
        // This is the name of the object holding the audio source that the tests watch as the
        // speaker.
        question->Name = "GnatVoice";
        question->L4GnatsAudioClip = std::make_shared<engine::AudioClip>("gnat_question", 3.f);
        gnat->SetActive(true);
        // Play events are cleared last, so that Asked() counts from zero in each test.
        engine::AudioSystem::Get().ClearEvents();
    }

    MultiChoiceBox& Box() { return *canvas->multiChoiceBox; }
    bool Asks() { return Shows(canvas->multiChoiceBox) && TextOf(Box().characterName) == "Gnat"; }
    // Counts play events of this one clip, so a second asking shows as 2 even if the box looks the
    // same.
    int Asked() {
        int count = 0;
        for (const engine::AudioEvent& e : engine::AudioSystem::Get().events())
            count += e.kind == engine::AudioEvent::Kind::Play && e.clip == "gnat_question" ? 1 : 0;
        return count;
    }
    // Enables before activating, because Activate on a disabled question plays the clip but leaves
    // the box hidden.
    void Ask() {
        question->SetEnabled(true);
        question->Activate();
        Step();
    }

    engine::AudioSource* voice = nullptr;
    DisplayQuestion* question = nullptr;
};

TEST_F(GnatQuestionTest, ShowsTheQuestionWithItsNonEmptyOptionsAndSpeaksIt) {
    Ask();
    ASSERT_TRUE(Asks());
    EXPECT_EQ(TextOf(Box().dialogueText), "Is this thought\na fact?");
    EXPECT_TRUE(Box().choices1[0]->activeSelf());
    EXPECT_FALSE(Box().choices1[1]->activeSelf());
    EXPECT_TRUE(Box().choices1[2]->activeSelf());
    // Sized for two: one column, the second grid unused.
    EXPECT_FALSE(Box().gridLayout2->gameObject()->activeSelf());
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_EQ(voice->clip()->name(), "gnat_question");
    EXPECT_FLOAT_EQ(voice->minDistance(), 100.f);
}

TEST_F(GnatQuestionTest, NextWithNothingChosenDoesNothingAndKeepsTheArrowKey) {
    Ask();
    PressRight();
    // The key is left in place because no answer used it; an accepted answer clears it to an empty
    // string.
    EXPECT_EQ(Global::arrowKey, "right");
    Box().OnNextClicked();
    Step();
    EXPECT_TRUE(Asks());
    EXPECT_FALSE(question->bFinishedAnswering);
}

struct AnswerCase {
    const char* name;
    int choice;  // A..D as 0..3
    bool byArrowKey;
    bool right;
};

// Runs the same test body once for each combination of right or wrong answer and button or arrow
// key.
class GnatAnswerTest : public GnatQuestionTest, public ::testing::WithParamInterface<AnswerCase> {};

// An answer takes a chosen option and Next (the box's or the right arrow);
// the voice stops and the box goes away. A right answer is never asked
// again, a wrong one is asked again a second later while enabled.
TEST_P(GnatAnswerTest, AnAnswerCountsOnNextAndOnlyAWrongOneIsAskedAgain) {
    const AnswerCase& c = GetParam();
    Ask();
    Box().OnOptionSelected(c.choice);
    if (c.byArrowKey) {
        PressRight();
        EXPECT_EQ(Global::arrowKey, "");
    } else {
        Box().OnNextClicked();
        Step();
    }
    EXPECT_TRUE(question->bFinishedAnswering);
    EXPECT_EQ(question->bCorrectAnswer, c.right);
    EXPECT_FALSE(question->bActivated);
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_FALSE(Shows(canvas->multiChoiceBox));

    // 50 + 2 = 52 steps, just past the one-second delay. A wrong answer has then played the clip
    // twice and a right one still once.
    Step(static_cast<int>(1.f / kStep) + 2);
    EXPECT_EQ(Asked(), c.right ? 1 : 2);
    EXPECT_EQ(Asks(), !c.right);
}

// The lambda turns each case's name into the test's suffix, so names must be unique and contain
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, GnatAnswerTest,
    ::testing::Values(AnswerCase{"RightByNext", 0, false, true},
                      AnswerCase{"RightByArrow", 0, true, true},
                      AnswerCase{"WrongByNext", 2, false, false},
                      AnswerCase{"WrongByArrow", 2, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GnatQuestionTest, AnEnabledQuestionNeverActivatedAsksItselfAfterASecond) {
    question->SetEnabled(true);
    // 48 steps are 0.96 s, just short of the delay; the three steps that follow bring it to 1.02
    // s.
    Step(static_cast<int>(1.f / kStep) - 2);
    EXPECT_EQ(Asked(), 0);
    Step(3);
    EXPECT_EQ(Asked(), 1);
    EXPECT_TRUE(Asks());
}

TEST_F(GnatQuestionTest, ADisabledQuestionNeitherAsksNorShows) {
    // The single play comes from Activate itself. Over the next 100 steps, two seconds, nothing
    // repeats it.
    question->Activate();
    Step(static_cast<int>(2.f / kStep));
    EXPECT_EQ(Asked(), 1);
    EXPECT_FALSE(Shows(canvas->multiChoiceBox));
}

}  // namespace
