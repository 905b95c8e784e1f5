// The level 4 circle of question gnats in the test level: one gnat at a time
// flies down and asks on the dialogue canvas's choice box; right answers
// free Taviks, wrong ones send the gnat back to be asked again.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/scenes/WorldTestLevelGnats.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Text.h"
#include "game/conversation/MultiChoiceBox.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/exercises/DisplayQuestion.h"
#include "game/world/L4GnatsTalk.h"
#include "game/world/Links.h"
#include "tests/game/world/WorldFixture.h"

namespace world_test {
namespace {

using engine::Vector3;

class GnatQuestionsTest : public WorldLevelTest {
protected:
    void SetUp() override {
        Global::CurrentLevelNumber() = 4;
        LoadLevel();
        spot = engine::GameObject::Find(worldtest::kQuestionSpot);
        talk = spot->GetComponent<L4GnatsTalk>();
        voice = spot->GetComponent<engine::AudioSource>();
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* gnat = Gnat(i);
            // Each gnat speaks its question from its own source, so the
            // sound log tells which gnat asked.
            gnat->AddComponent<engine::AudioSource>();
            auto* question = gnat->AddComponent<DisplayQuestion>();
            question->SetEnabled(false);
            question->Name = gnat->name();
            question->L4GnatsAudioClip = std::make_shared<engine::AudioClip>(gnat->name(), 2.f);
            question->Question = "Gnat " + std::to_string(i + 1) + ": is this thought a fact?";
            question->Options = {"Not always", "Always"};
            question->CorrectOption = "Not always";
        }
    }

    engine::GameObject* Gnat(int i) { return engine::GameObject::Find(worldtest::kQuestionGnats[i]); }
    MultiChoiceBox& Box() { return *TextDisplayCanvas::instance->multiChoiceBox; }
    bool BoxAsks() {
        return Box().gameObject()->activeInHierarchy() && Box().characterName->text() == "Gnat";
    }

    // The player on the floor, that far from the spot (which hovers 1.5 up).
    void ApproachSpot(float distance = 4.f) {
        const float along = std::sqrt(distance * distance - 1.5f * 1.5f);
        Player()->transform()->SetPosition(spot->transform()->position() + Vector3(0, -1.5f, along));
        Step();
    }

    // Waits for the next question on the box and taps an answer.
    void Answer(bool right) {
        ASSERT_TRUE(engine().RunUntil([&] { return BoxAsks(); }, 1000));
        if (right)
            Box().ASelected();
        else
            Box().BSelected();
        Step();
    }

    int Taviks() {
        int count = 0;
        for (engine::GameObject* o : engine().AllObjects())
            count += o->name() == std::string(worldtest::kTavikTemplate).substr(8) + "(Clone)" &&
                             !o->IsDestroyRequested()
                         ? 1
                         : 0;
        return count;
    }
    int Plays(const std::string& clip) {
        int count = 0;
        for (const engine::AudioEvent& e : engine::AudioSystem::Get().events())
            count += e.kind == engine::AudioEvent::Kind::Play && e.clip == clip ? 1 : 0;
        return count;
    }
    // The gnats that asked, in order.
    std::vector<std::string> Asked() {
        std::vector<std::string> asked;
        for (const engine::AudioEvent& e : engine::AudioSystem::Get().events())
            if (e.kind == engine::AudioEvent::Kind::Play && e.clip.rfind("QuestionGnat", 0) == 0)
                asked.push_back(e.clip);
        return asked;
    }
    bool Ended() { return talk->m_bTriggered && talk->m_status == GnatsTalkStatus::Default; }

    engine::GameObject* spot = nullptr;
    L4GnatsTalk* talk = nullptr;
    engine::AudioSource* voice = nullptr;
};

TEST_F(GnatQuestionsTest, OnlyAPlayerCloserThanFiveAndAHalfStartsIt) {
    for (const float distance : {5.5f, 6.f}) {
        ApproachSpot(distance);
        EXPECT_FALSE(talk->m_bTriggered) << distance;
    }
    EXPECT_TRUE(Movement().GetMovement());
    ApproachSpot(5.4f);
    EXPECT_TRUE(talk->m_bTriggered);
}

TEST_F(GnatQuestionsTest, FourRightAnswersFreeFourTaviksAndGiveThePlayerBack) {
    engine::AudioSystem::Get().ClearEvents();
    ApproachSpot();
    ASSERT_TRUE(talk->m_bTriggered);
    EXPECT_FALSE(Movement().GetMovement());
    EXPECT_TRUE(Camera().m_bCameraLookAt);
    // Facing the spot, with the question point two ahead and one up.
    const Vector3 at = PlayerPosition();
    EXPECT_NEAR(PlayerForward().z, -1.f, 1e-3f);
    EXPECT_LT(glm::distance(talk->m_QuestionPos->transform()->position(),
                            at + Vector3(0, 1, -2)),
              1e-3f);

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(engine().RunUntil([&] { return BoxAsks(); }, 1000));
        EXPECT_EQ(Box().dialogueText->text(), "Gnat " + std::to_string(i + 1) + ": is this thought a fact?");
        EXPECT_LT(glm::distance(Gnat(i)->transform()->position(),
                                talk->m_QuestionPos->transform()->position()),
                  1e-3f);
        Box().ASelected();
        Step(3);
        EXPECT_EQ(Gnat(i), nullptr);
        EXPECT_EQ(Taviks(), 1);
        ASSERT_TRUE(engine().RunUntil([&] { return Taviks() == 0; }, 400));
    }
    ASSERT_TRUE(engine().RunUntil([&] { return Ended(); }, 400));
    EXPECT_EQ(Asked(), (std::vector<std::string>{"QuestionGnat1", "QuestionGnat2",
                                                                "QuestionGnat3", "QuestionGnat4"}));
    EXPECT_EQ(Plays("sfx-pop"), 4);
    EXPECT_TRUE(Movement().GetMovement());
    EXPECT_FALSE(Camera().m_bCameraLookAt);

    // Walking back to the spot starts nothing.
    ApproachSpot(1.f);
    Step(200);
    EXPECT_EQ(talk->m_status, GnatsTalkStatus::Default);
    EXPECT_TRUE(Movement().GetMovement());
}

struct WrongAnswerCase {
    const char* name;
    bool endLines;
    bool voiceCanPlay;
};

class WrongAnswerTest : public GnatQuestionsTest,
                        public ::testing::WithParamInterface<WrongAnswerCase> {};

// The second gnat is answered wrong: it flies back to where it was picked
// and, with an end line, waits for the line; it is asked again after the
// first pass, and the encounter ends whatever the voice does.
TEST_P(WrongAnswerTest, AWrongAnswerSendsTheGnatBackToBeAskedAfterTheFirstPass) {
    const WrongAnswerCase& c = GetParam();
    if (!c.endLines) talk->L4GnatsEndAudioClip1 = talk->L4GnatsEndAudioClip2 = nullptr;
    if (!c.voiceCanPlay) voice->SetEnabled(false);
    ApproachSpot();
    Answer(true);
    ASSERT_TRUE(engine().RunUntil([&] { return talk->m_status == GnatsTalkStatus::GnatFlyDown; }, 600));
    const Vector3 picked = talk->m_vStartPos;
    Answer(false);
    Step();
    EXPECT_FALSE(Gnat(1)->GetComponent<DisplayQuestion>()->IsEnabled());
    ASSERT_TRUE(engine().RunUntil([&] { return talk->m_status == GnatsTalkStatus::AfterDialog; }, 600));
    EXPECT_LT(glm::distance(Gnat(1)->transform()->position(), picked), 1e-3f);
    // Every step waits 1.5 s. A line began as the gnat left, 2 s before its
    // return, and is let finish; a line the voice cannot play holds the
    // encounter for the line's length and a second at most.
    float expectedSeconds = 1.5f;
    if (c.endLines) {
        const std::string line = voice->clip()->name();
        EXPECT_TRUE(line == "l4_gnats_end_1" || line == "l4_gnats_end_2") << line;
        const float length = voice->clip()->length();
        expectedSeconds = c.voiceCanPlay ? std::max(1.5f, length - 2.f) : 1.5f + length + 1.f;
        EXPECT_EQ(voice->isPlaying(), c.voiceCanPlay);
    }
    int waited = 0;
    while (talk->m_status == GnatsTalkStatus::AfterDialog && waited < 1000) {
        Step();
        ++waited;
    }
    EXPECT_NEAR(waited * kStep, expectedSeconds, 2 * kStep);
    EXPECT_FALSE(voice->isPlaying());

    Answer(true);
    Answer(true);
    Answer(true);
    ASSERT_TRUE(engine().RunUntil([&] { return Ended(); }, 1000));
    EXPECT_EQ(Asked(),
              (std::vector<std::string>{"QuestionGnat1", "QuestionGnat2", "QuestionGnat3",
                                        "QuestionGnat4", "QuestionGnat2"}));
    EXPECT_TRUE(Movement().GetMovement());
}

INSTANTIATE_TEST_SUITE_P(
    EndLines, WrongAnswerTest,
    ::testing::Values(WrongAnswerCase{"LineFinishes", true, true},
                      WrongAnswerCase{"NoLines", false, true},
                      WrongAnswerCase{"SilentVoice", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GnatQuestionsTest, TwoGnatsAreAskedAndTheEncounterEnds) {
    engine::Destroy(Gnat(3));
    engine::Destroy(Gnat(2));
    talk->m_Gnats.resize(2);
    Step();
    ApproachSpot();
    Answer(false);
    Answer(true);
    Answer(true);
    ASSERT_TRUE(engine().RunUntil([&] { return Ended(); }, 1000));
    EXPECT_EQ(Asked(),
              (std::vector<std::string>{"QuestionGnat1", "QuestionGnat2", "QuestionGnat1"}));
    EXPECT_TRUE(Movement().GetMovement());
}

}  // namespace
}  // namespace world_test
