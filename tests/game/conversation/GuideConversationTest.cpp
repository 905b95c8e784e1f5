// The guide's level 1 conversation from the game's own content, as it runs
// in the guide scene.

#include "ConversationFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

class GuideEndTransition : public engine::Component {
public:
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

class GuideConversationTest : public ConversationTest {
protected:
    void ClickNext() {
        StatementBox* box = canvas->GetStatementBox(canvas->lastText);
        ASSERT_NE(box, nullptr);
        box->nextButton->onClick.Invoke();
        Step();
        Step();
    }
};

TEST_F(GuideConversationTest, WelcomeChoiceAndFarewell) {
    auto* transition = gui->AddComponent<GuideEndTransition>();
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
    EXPECT_EQ(runner->GetCurrentScene(), "GuideScene6");
    ClickNext();
    EXPECT_EQ(transition->enables, 1);
    EXPECT_EQ(Global::PreviousSceneName, "GuideScene6");
    EXPECT_FALSE(runner->IsEnabled());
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
