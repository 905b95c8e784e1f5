// The guide's level 1 conversation from the game's own content, as it runs
// in the guide scene.

#include <array>
#include <string>
#include <vector>

#include "ConversationFixture.h"
#include "game/screens/ResultBarchart.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

// Plays the guide's level 1 talk by pressing boxes and buttons and reading which scene the runner
// is on afterwards. StartGuideAt puts the runner at a scene, then Answer and ClickNext move it on,
// each stepping frames so that the press has taken effect before a test looks. The nine answers
// end up in runner->m_PHQAAnswers and their sum in Global::userFeedBackScore[0], and the scenes
// that follow differ with them. Who is talking and at which level is shared global state, so it is
// set before the runner is enabled. The last test uses none of these helpers and works on the
// loaded scene.
class GuideEndTransition : public engine::Component {
public:
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

// Stand-in for the body choice, which the guide's welcome hands over to.
class CharacterSelection : public engine::Component {
public:
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

class GuideConversationTest : public ConversationTest {
protected:
    void SetUp() override {
        ConversationTest::SetUp();
        chart = gui->AddComponent<ResultBarchart>();
        // Starts disabled so that Answer can take an enabled chart as the sign that the
        // questionnaire has opened it.
        chart->SetEnabled(false);
    }

    // A new run's guide conversation, resumed at the scene.
    void StartGuideAt(const std::string& scene) {
        Global::StaticInit();
        Global::CurrentLevelNumber() = 1;
        Global::CurrentInteractNPC() = "Guide";
        Global::TempTalkCharacter = "Guide";
        // The table test calls this once per row on the same runner, so the index and data of the
        // last questionnaire are cleared first.
        runner->m_PHQAAnswerIndex = 0;
        runner->PHQAData.clear();
        runner->SetEnabled(true);
        // Set after enabling, because a runner enabled for the guide at level 1 opens at
        // GuideScene1, as the first test shows.
        runner->SetCurrentDialogue(scene);
        Step();
    }

    // Taps the answer, then Next; the chart after the ninth takes Next too.
    void Answer(int score) {
        MultiChoiceBox* box = canvas->multiChoiceBox.Get();
        // The score doubles as the index of the answer, 0 for A up to 3 for D, so callers must
        // pass 0 to 3.
        const std::array<void (MultiChoiceBox::*)(), 4> taps{
            &MultiChoiceBox::ASelected, &MultiChoiceBox::BSelected, &MultiChoiceBox::CSelected,
            &MultiChoiceBox::DSelected};
        (box->*taps[static_cast<std::size_t>(score)])();
        Step();
        Step();
        if (chart->isActiveAndEnabled()) {
            // The chart is left through the shared key rather than a button, and the two steps let
            // the talk resume before the caller reads the scene.
            Global::arrowKey = "right";
            Step();
            Step();
        }
    }

    // The talk must stand at GuideScene9_1, since Answer taps whichever question is showing.
    void AnswerQuestionnaire(const std::array<int, 9>& scores) {
        for (int score : scores) Answer(score);
    }

    ResultBarchart* chart = nullptr;

    void ClickNext() {
        // Looks the box up by the last text shown, so the helper works for whichever statement box
        // is in use. A failed ASSERT_NE leaves only this helper, and the calling test runs on.
        StatementBox* box = canvas->GetStatementBox(canvas->lastText);
        ASSERT_NE(box, nullptr);
        box->nextButton->onClick.Invoke();
        Step();
        Step();
    }
};

TEST_F(GuideConversationTest, WelcomeChoiceAvatarAndFarewell) {
    auto* transition = gui->AddComponent<GuideEndTransition>();
    auto* bodyChoice =
        engine::GameObject::Create("L1GUI", gui->transform())->AddComponent<CharacterSelection>();
    bodyChoice->SetEnabled(false);
    // The counters go back to 0 after disabling, so enabling while the components are being added
    // does not count.
    bodyChoice->enables = 0;
    transition->SetEnabled(false);
    transition->enables = 0;
    engine::Engine::Current().scenes().active.name = "GuideScene";
    Global::levelStarted = false;
    Global::CurrentLevelNumber() = 1;
    Global::CurrentInteractNPC() = "Guide";
    runner->SetEnabled(true);
    Step();

    EXPECT_EQ(runner->GetCurrentScene(), "GuideScene1");
    EXPECT_EQ(TextOf(canvas->statementBox->characterName), "Guide");
    // Searching backwards from position 0 can only match at the start, so 0 means the text begins
    // with the greeting.
    EXPECT_EQ(TextOf(canvas->statementBox->dialogueText).rfind("Hello, and welcome.", 0), 0u);
    ClickNext();
    EXPECT_EQ(runner->GetCurrentScene(), "GuideScene2");
    ClickNext();
    ASSERT_EQ(runner->GetCurrentScene(), "GuideScene3");
    EXPECT_EQ(canvas->multiChoiceBox->Label(1, 0)->text(), "A) Yes, please tell me.");

    canvas->multiChoiceBox->BSelected();
    Step();
    EXPECT_EQ(runner->GetCurrentScene(), "GuideScene5");
    Step();
    ClickNext();
    EXPECT_EQ(runner->GetCurrentScene(), "GuideScene7");
    // Next hands over to the avatar's design, whose confirm step goes on
    // with the questions.
    ClickNext();
    EXPECT_EQ(bodyChoice->enables, 1);
    EXPECT_FALSE(runner->IsEnabled());
    EXPECT_EQ(Global::PreviousSceneName, "GuideScene7");
    runner->SetEnabled(true);
    runner->SetCurrentDialogue("GuideScene8");
    Step();
    EXPECT_EQ(TextOf(canvas->statementBox->dialogueText).rfind("You look ready.", 0), 0u);
    ClickNext();
    EXPECT_EQ(runner->GetCurrentScene(), "GuideScene9_1");
    // Nine zeros add up to 0 and share the follow-up of total 3 in the table below.
    AnswerQuestionnaire({0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(runner->GetCurrentScene(), "GuideScene9_A1");
    ClickNext();
    EXPECT_EQ(runner->GetCurrentScene(), "GuideScene6");
    ClickNext();
    EXPECT_EQ(transition->enables, 1);
    EXPECT_EQ(Global::PreviousSceneName, "GuideScene6");
    EXPECT_FALSE(runner->IsEnabled());
}

TEST_F(GuideConversationTest, QuestionnaireAsksNineQuestionsAndFollowsUpOnTheAnswers) {
    struct Case {
        std::array<int, 9> answers;
        int total;
        std::vector<std::string> followUp;
    };
    // Each total is the sum of its row, such as 3 + 3 + 6 * 2 + 1 = 19. Totals 3, 7 and 12 pass
    // through one follow-up scene before GuideScene6, 19 and 27 through two.
    const Case cases[] = {
        {{0, 1, 0, 0, 1, 0, 0, 1, 0}, 3, {"GuideScene9_A1", "GuideScene6"}},
        {{1, 1, 1, 1, 1, 1, 1, 0, 0}, 7, {"GuideScene9_A2", "GuideScene6"}},
        {{2, 1, 2, 1, 2, 1, 2, 1, 0}, 12, {"GuideScene9_A3", "GuideScene6"}},
        {{3, 3, 2, 2, 2, 2, 2, 2, 1}, 19, {"GuideScene9_A5", "GuideScene9_A11", "GuideScene6"}},
        {{3, 3, 3, 3, 3, 3, 3, 3, 3}, 27, {"GuideScene9_A5", "GuideScene9_A11", "GuideScene6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        StartGuideAt("GuideScene9_1");
        for (int q = 0; q < 9; ++q) {
            const std::string scene = "GuideScene9_" + std::to_string(q + 1);
            // Stops the test here, because every later answer would land on the wrong question.
            ASSERT_EQ(runner->GetCurrentScene(), scene);
            // Every question offers the same four answers.
            EXPECT_EQ(canvas->multiChoiceBox->Label(1, 0)->text(), "A) Not at all");
            EXPECT_EQ(canvas->multiChoiceBox->Label(1, 3)->text(), "D) Nearly every day");
            EXPECT_FALSE(TextOf(canvas->multiChoiceBox->dialogueText).empty());
            Answer(c.answers[q]);
        }
        EXPECT_EQ(chart->isActiveAndEnabled(), false) << "the chart hands back on Next";
        EXPECT_EQ(Global::userFeedBackScore[0], c.total);
        // Comparing the whole vector on each row also shows that a new questionnaire does not add
        // to the answers of the one before.
        EXPECT_EQ(runner->m_PHQAAnswers, std::vector<int>(c.answers.begin(), c.answers.end()));
        for (const std::string& scene : c.followUp) {
            EXPECT_EQ(runner->GetCurrentScene(), scene);
            ClickNext();
        }
    }
}

}  // namespace

namespace {

class GuideSceneTest : public testing_support::EngineTest {};

TEST_F(GuideSceneTest, GuidesConversationRunsInTheGuideScene) {
    Global::StaticInit();
    engine().scenes().LoadNow("GuideScene");
    engine::GameObject* gui = engine::GameObject::Find("GUI");
    ASSERT_NE(gui, nullptr);
    auto* runner = gui->GetComponent<TalkScenes>();
    ASSERT_NE(runner, nullptr);
    EXPECT_FALSE(runner->IsEnabled());

    // What the loading screen does when the guide's turn comes.
    Global::CurrentInteractNPC() = "Guide";
    // The name is set before this line because enabling starts the talk with the character it
    // finds there.
    runner->SetEnabled(true);
    Step(2);
    EXPECT_EQ(runner->GetCurrentScene(), "GuideScene1");
    TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->statementBox->dialogueText->text().rfind("Hello, and welcome.", 0), 0u);
    ASSERT_TRUE(runner->m_characterVoiceAS);
    ASSERT_TRUE(runner->m_characterVoiceAS->clip());
    EXPECT_EQ(runner->m_characterVoiceAS->clip()->name(), "guide_l1_welcome");
}

}  // namespace
