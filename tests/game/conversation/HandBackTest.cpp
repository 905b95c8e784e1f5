// The end of a switched-on component: its screen goes, the Next key is
// cleared, it disables itself and the conversation resumes at the scene its
// table names for the scene that handed off.

#include <array>
#include <string>

#include "ConversationFixture.h"
#include "game/conversation/HandBack.h"

namespace {

// Checks what game::HandBackToConversation returns and leaves behind, using a component without
// behaviour as the one that finishes. SetUp marks the runner's scene and the tui scene with
// "FinishedScreen", so a value that still reads so was left alone by the call. Each table row sets
// the previous scene and the level, hands back, steps once and compares. The last test removes
// "GUI", and the runner with it.
class FinishedScreen : public engine::Component {};

// Each pair is the scene that handed off, then the scene to resume at.
constexpr std::array<game::SceneStep, 2> kSteps{
    {{"GuideScene10", "GuideScene11"}, {"GuideScene22", "GuideScene23"}}};

class HandBackTest : public ConversationTest {
protected:
    void SetUp() override {
        ConversationTest::SetUp();
        handler = gui->AddComponent<FinishedScreen>();
        screen = engine::GameObject::Create("ListScreen");
        runner->SetCurrentDialogue("FinishedScreen");
        runner->m_currentTuiScene() = "FinishedScreen";
        Global::arrowKey = "right";
    }

    FinishedScreen* handler = nullptr;
    engine::GameObject* screen = nullptr;
};

TEST_F(HandBackTest, TheSceneThatHandedOffChoosesWhereTheConversationResumes) {
    struct Case {
        const char* previous;
        int level;
        game::HandBack to;
        const char* scene;
        const char* hopeScene;
    };
    // A matching step wins over .next, which serves as the fallback; with neither, the scene
    // stays. With .level = 1 the steps count at level 1 but not at level 2.
    const Case cases[] = {
        {"GuideScene22", 1, {.steps = kSteps}, "GuideScene23", "FinishedScreen"},
        {"GuideScene10",
         1,
         {.steps = kSteps, .next = "GuideScene40"},
         "GuideScene11",
         "FinishedScreen"},
        {"GuideScene5",
         1,
         {.steps = kSteps, .next = "GuideScene40"},
         "GuideScene40",
         "FinishedScreen"},
        {"GuideScene5", 1, {.steps = kSteps}, "FinishedScreen", "FinishedScreen"},
        {"L4HopeScene6", 4, {.tuiScene = "L4HopeScene7"}, "FinishedScreen", "L4HopeScene7"},
        {"GuideScene10", 2, {.steps = kSteps, .level = 1}, "FinishedScreen", "FinishedScreen"},
        {"GuideScene10", 1, {.steps = kSteps, .level = 1}, "GuideScene11", "FinishedScreen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.previous) + " at level " + std::to_string(c.level));
        // The first row uses the fixture's own set-up; later rows need a new screen and an enabled
        // handler.
        if (&c != cases) {
            RestartEngine();
            SetUp();
        }
        Global::PreviousSceneName = c.previous;
        Global::CurrentLevelNumber() = c.level;
        game::HandBack to = c.to;
        // Filled in here because SetUp makes a new screen for each row.
        to.screen = screen;
        const std::string named = game::HandBackToConversation(*handler, to);
        Step();
        EXPECT_EQ(runner->GetCurrentScene(), c.scene);
        // The returned name is empty when the runner's scene was not changed.
        EXPECT_EQ(named, c.scene == std::string("FinishedScreen") ? "" : c.scene);
        EXPECT_EQ(runner->m_currentTuiScene(), c.hopeScene);
        EXPECT_TRUE(runner->IsEnabled());
        EXPECT_FALSE(handler->IsEnabled());
        EXPECT_EQ(engine::GameObject::Find("ListScreen"), nullptr) << "the screen is gone";
        EXPECT_EQ(Global::arrowKey, "") << "the Next key is used up";
    }
}

TEST_F(HandBackTest, WithoutARunnerTheComponentStillEndsAndTheFaultIsLogged) {
    // Sits on its own object so that it outlives "GUI".
    engine::GameObject* other = engine::GameObject::Create("L2GUI");
    auto* lone = other->AddComponent<FinishedScreen>();
    engine::Destroy(gui);
    Step();
    Global::PreviousSceneName = "GuideScene10";
    EXPECT_EQ(game::HandBackToConversation(*lone, {.steps = kSteps}), "");
    EXPECT_FALSE(lone->IsEnabled());
    EXPECT_EQ(m_log.Count("<HandBack_Error>: no object \"GUI\""), 1);
}

}  // namespace
