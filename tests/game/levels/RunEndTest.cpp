// The end of a level run: the level-finished screen, the goodbye with its
// level-end save, and the teardown that brings the guide scene back.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/levels/Goodbye.h"
#include "game/levels/HelpLine.h"
#include "game/screens/NextScreen.h"
#include "game/state/Global.h"
#include "tests/game/online/OnlineTestFixture.h"

namespace {

using online_testing::OnlineTest;

// Plays the end of a run against scripted service answers whose delays are counted in frames. The
// level-finished screen enables the goodbye, whose Next starts two uploads, an event and a
// progress record. Once both have settled or the wait limit has passed, the host page is told, the
// run's objects are destroyed and the guide scene loads. The tests follow this through the
// requests sent, the lines left in the file, the host page calls and the number of guide scene
// loads. A run that was quit skips the uploads and the teardown.
constexpr const char* kConfig = "https://config.test/game-config";

class RunEndTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        const engine::SceneBuilder* real = engine::SceneRegistry::Find("GuideScene");
        if (real) m_realGuideScene = *real;
        engine::SceneRegistry::Register("GuideScene", [] {});
        // The callback holds this fixture's address, so TearDown must unsubscribe it before the
        // fixture goes away.
        m_loadsId = engine::SceneManager::sceneLoaded().Subscribe(
            [this](engine::Scene scene, engine::LoadSceneMode) {
                guideSceneLoads += scene.name == "GuideScene";
            });
        engine::Resources::Instantiate("DynamicUI/DialogueCanvas");
        // The holder and "GUI" outlive scene loads, so when they are missing later, the teardown
        // destroyed them and not the load.
        engine::DontDestroyOnLoad(holder);
        gui = engine::GameObject::Create("GUI");
        engine::DontDestroyOnLoad(gui);
        // Inactive while the two components are added, so neither starts before it has been
        // disabled.
        gui->SetActive(false);
        helpLine = gui->AddComponent<HelpLine>();
        helpLine->SetEnabled(false);
        goodbye = gui->AddComponent<Goodbye>();
        goodbye->SetEnabled(false);
        gui->SetActive(true);
        // Any level but 1 would do: the teardown is expected to set the number back to 1.
        Global::CurrentLevelNumber() = 3;
        client->m_sGameConfigServerURL = kConfig;
        ServiceAnswersAfter(40);
        Step();
    }
    void TearDown() override {
        engine::SceneManager::sceneLoaded().Unsubscribe(m_loadsId);
        OnlineTest::TearDown();
        // An empty builder means that no guide scene was registered before, so the name is removed
        // instead.
        if (m_realGuideScene) {
            engine::SceneRegistry::Register("GuideScene", m_realGuideScene);
        } else {
            engine::SceneRegistry::Unregister("GuideScene");
        }
    }

    // The event is answered after 20 frames, the progress record after `frames`.
    void ServiceAnswersAfter(int frames) {
        // SetUp has already scripted answers, so they are cleared first; otherwise a later call
        // with another delay would compete with the old ones.
        script->ClearReplies();
        script->Reply("GET", kConfig,
                      {.body = std::string(R"({"code":200,"data":{"token":")") +
                               online_testing::kToken + R"(","serviceURL":")" +
                               online_testing::kService + R"("}})"});
        // The event's delay is fixed at 20 frames and the default for the progress record is 40,
        // which leaves a gap where one is answered and the other is not.
        script->Reply("POST", "*event*", {.body = "ok", .delayFrames = 20});
        script->Reply("POST", "*UserResponse*", {.body = "ok", .delayFrames = frames});
    }

    static engine::GameObject* Screen(const std::string& name) {
        TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
        for (engine::Transform* child : canvas->transform()->children()) {
            engine::GameObject* o = child->gameObject();
            if (o->name() == name + "(Clone)" && !o->IsDestroyRequested()) return o;
        }
        return nullptr;
    }
    void ClickNextOn(const std::string& name) {
        engine::GameObject* screen = Screen(name);
        // A failed assertion in a helper returns from the helper only, so the calling test still
        // goes on.
        ASSERT_NE(screen, nullptr) << name;
        // Calls the button's handler directly, so no pointer position or layout is involved.
        screen->GetComponent<NextScreen>()->OnNextClicked();
        Step();
    }
    int HostCalls() const {
        int n = 0;
        for (const auto& call : platform->CallsOf(engine::PlatformCall::Kind::HostPageCall))
            n += call.target == "gameLevelEnd";
        return n;
    }
    int Sent(const char* pattern) const { return int(script->SentTo("POST", pattern).size()); }
    // Returns one frame after Next was pressed, when the save has not yet been sent. Tests use
    // that gap to change the network first.
    void SayGoodbye() {
        goodbye->SetEnabled(true);
        Step();
        ClickNextOn("Goodbye");
    }
    void StepUntilGuideScene(int maxFrames) {
        // Stops at the first load or at the frame limit and asserts nothing itself, so callers
        // check the count afterwards.
        for (int i = 0; i < maxFrames && guideSceneLoads == 0; ++i) Step();
    }

    engine::GameObject* gui = nullptr;
    HelpLine* helpLine = nullptr;
    Goodbye* goodbye = nullptr;
    int guideSceneLoads = 0;

private:
    engine::SceneBuilder m_realGuideScene;
    int m_loadsId = 0;
};

TEST_F(RunEndTest, LevelFinishedScreenHandsOverToTheGoodbyeOnNext) {
    helpLine->SetEnabled(true);
    Step();
    ASSERT_NE(Screen("FinishedTavikLevel"), nullptr);
    ClickNextOn("FinishedTavikLevel");
    Step();
    EXPECT_EQ(Screen("FinishedTavikLevel"), nullptr);
    EXPECT_FALSE(helpLine->IsEnabled());
    EXPECT_TRUE(goodbye->IsEnabled());
    EXPECT_NE(Screen("Goodbye"), nullptr);
}

TEST_F(RunEndTest, MissingLevelFinishedTemplateIsLoggedOnce) {
    engine::Resources::UnregisterTemplate("UI/FinishedTavikLevel");
    helpLine->SetEnabled(true);
    // Ten frames without the template must give a single log line, so the screen may not report it
    // again each frame.
    Step(10);
    EXPECT_EQ(m_log.Count("Couldn't find"), 1);
    // The key still leads on.
    Global::arrowKey = "right";
    Step();
    EXPECT_TRUE(goodbye->IsEnabled());
}

TEST_F(RunEndTest, GoodbyeWaitsForBothLevelEndUploadsThenTearsTheRunDown) {
    SayGoodbye();
    EXPECT_EQ(Sent("*event*"), 0) << "the save comes in the frame after Next";
    Step();
    EXPECT_EQ(Sent("*event*"), 1);
    EXPECT_NE(script->SentTo("POST", "*event*")[0].body.find("levelEnd"), std::string::npos);

    // The event has its answer; the progress save has not.
    Step(25);
    EXPECT_EQ(HostCalls(), 0);
    EXPECT_EQ(guideSceneLoads, 0);
    EXPECT_NE(engine::GameObject::Find("GUI"), nullptr);

    StepUntilGuideScene(60);
    ASSERT_EQ(Sent("*UserResponse*"), 1);
    // The body is copied out of the list that SentTo returns, so it stays valid for the checks
    // below.
    const std::string progress = script->SentTo("POST", "*UserResponse*")[0].body;
    EXPECT_NE(progress.find(R"("SavePoint":"levelEnd")"), std::string::npos) << progress;
    EXPECT_NE(progress.find("NoteBook"), std::string::npos) << progress;
    EXPECT_EQ(HostCalls(), 1);
    EXPECT_EQ(guideSceneLoads, 1);
    EXPECT_EQ(engine::GameObject::Find("GUI"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("CapturedDataInputHolder"), nullptr);
    EXPECT_EQ(Global::CurrentLevelNumber(), 1);
    EXPECT_TRUE(FileLines().empty()) << "nothing left to send";
}

// Each upload settles on the path it started on, whatever the network does
// after that.
TEST_F(RunEndTest, NetworkLostMidSaveNeverHangsTheGoodbye) {
    SayGoodbye();
    Step();
    // The connection drops just after the event went out, while its answer is still pending.
    SetReachable(false);
    StepUntilGuideScene(120);
    EXPECT_EQ(guideSceneLoads, 1);
    EXPECT_EQ(HostCalls(), 1);
    // The progress record went out, or waits for the next start.
    int kept = 0;
    for (const std::string& line : FileLines()) kept += line.find("NoteBook") != std::string::npos;
    // Sent and kept must add up to exactly one: the record is neither lost nor both sent and
    // queued.
    EXPECT_EQ(Sent("*UserResponse*") + kept, 1);
}

TEST_F(RunEndTest, OfflineGoodbyeQueuesBothBodiesForTheNextStart) {
    SetReachable(false);
    SayGoodbye();
    Step();
    // The network returns once the save has been made. Both bodies still stay in the file, because
    // an upload that began offline is not switched to sending.
    SetReachable(true);
    StepUntilGuideScene(120);
    EXPECT_EQ(guideSceneLoads, 1);
    EXPECT_EQ(HostCalls(), 1);
    EXPECT_EQ(Sent("*event*") + Sent("*UserResponse*"), 0);
    const auto lines = FileLines();
    // Asserted before the lines are indexed. The event comes first and the progress record second.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("levelEnd"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("NoteBook"), std::string::npos) << lines[1];
}

TEST_F(RunEndTest, UploadsThatNeverAnswerAreLeftInTheFileAfterTheBound) {
    // The answers must come later than the goodbye's own wait limit, so that the limit ends the
    // wait.
    ServiceAnswersAfter(3000);
    SayGoodbye();
    Step();

    // Turns the limit from seconds into frames at 60 a second, with 30 more for the steps around
    // the wait.
    StepUntilGuideScene(int(Goodbye::kUploadWaitLimit * 60) + 30);
    EXPECT_EQ(guideSceneLoads, 1);
    EXPECT_TRUE(m_log.Contains("<GOODBYE_Warning>"));
    const auto lines = FileLines();
    // Just the progress record is kept for the next start; the unanswered event leaves no line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("NoteBook"), std::string::npos);
}

TEST_F(RunEndTest, QuitFormOnlyWavesAndTellsTheHostPage) {
    // Set before the goodbye is enabled, so the whole run of the component sees it.
    goodbye->m_bGameWasQuit = true;
    SayGoodbye();
    Step(30);
    EXPECT_EQ(Sent("*event*") + Sent("*UserResponse*"), 0);
    EXPECT_EQ(HostCalls(), 1);
    // Nothing is torn down in this form: the goodbye only disables itself, and "GUI" stays.
    EXPECT_EQ(guideSceneLoads, 0);
    EXPECT_NE(engine::GameObject::Find("GUI"), nullptr);
    EXPECT_FALSE(goodbye->IsEnabled());
    EXPECT_TRUE(m_log.Contains("This level was quit!"));
    EXPECT_TRUE(m_log.Contains("This level is finished!"));
}

}  // namespace
