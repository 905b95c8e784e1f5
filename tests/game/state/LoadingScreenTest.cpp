// The loading screen's schedule and its decision at 15 s: the guide's
// conversation in the guide scene, or the scene the save point names; and
// the wait for a start-up sync whose reads are still running.

#include <gmock/gmock.h>

#include "content/ui/ConversationGui.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/net/Http.h"
#include "engine/net/Reachability.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/conversation/TalkScenes.h"
#include "game/online/CapturedDataInput.h"
#include "game/state/Global.h"
#include "game/state/LoadingScreen.h"
#include "game/state/LoadingScreenCanvas.h"
#include "game/state/LogoBackgroundScreen.h"
#include "support/EngineFixture.h"
#include "tests/game/state/SceneFixture.h"

namespace {

// Stand-in for the head-up settings and bag component.
class Settings : public engine::Component {};

// Simulated frames per second. The tests multiply seconds by it to get a Step count, so it has to
// agree with the frame time the fixture runs at.
constexpr int kFps = 60;

// Builds a guide scene whose loading screen, sync and settings are all off, so a test can tell
// what the decision switched on. The raw pointers below are filled in by the scene builder and
// point at components owned by that scene's objects.
class LoadingScreenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The scripted transport and the fixed reachability make the sync's requests depend on the
        // test's script alone, not on the machine's network.
        script = std::make_shared<engine::ScriptedTransport>();
        engine().GetModule<engine::HttpModule>().SetTransport(script);
        engine().GetModule<engine::ReachabilityModule>().SetOverride(
            engine::NetworkReachability::ViaLocalNetwork);
        // The scenes a save point can lead to, registered by name alone: the decision table checks
        // which load is asked for, not what the scene holds.
        for (const char* name :
             {"LevelS", "Level1_Cave", "Level2_Ice", "Level3_Lava", "Level4_Cliff", "Level5_Swamp",
              "Level6_Bridge", "Level7_Canyon"}) {
            scenes.Register(name);
        }
        scenes.Load("GuideScene", [this] {
            gui = MakeConversationGui();
            sync = gui->AddComponent<LogoBackgroundScreen>();
            // Off by default, so the decision has nothing to wait for at 15 s; the two sync tests
            // switch it on themselves.
            sync->SetEnabled(false);
            settings = gui->AddComponent<Settings>();
            // Off so that finding it enabled later proves the decision ran.
            settings->SetEnabled(false);
            engine::GameObject::Create("CapturedDataInputHolder")
                ->AddComponent<CapturedDataInput>();
            auto* canvas = engine::RectTransform::CreateElement("LoadingScreenCanvas");
            canvas->gameObject()->AddComponent<engine::Canvas>();
            // The keeper sits on the parent canvas because the screen itself starts inactive; Show
            // is called on the keeper, which brings up the child it is handed below.
            auto* keeper = canvas->gameObject()->AddComponent<LoadingScreenCanvas>();
            auto* rect = engine::RectTransform::CreateElement("LoadingScreen", canvas);
            screen = rect->gameObject()->AddComponent<LoadingScreen>();
            screen->tavikLogo = engine::RectTransform::CreateElement("Logo", rect)
                                    ->gameObject()
                                    ->AddComponent<engine::Image>();
            screen->levelText = engine::RectTransform::CreateElement("LevelText", rect)
                                    ->gameObject()
                                    ->AddComponent<engine::Text>();
            // The screen gets its collaborators by plain assignment, so they must be set before
            // the first Show.
            screen->logoBackgroundScreen = sync;
            screen->talkScenes = gui->GetComponent<TalkScenes>();
            screen->settings = settings;
            keeper->loadingScreen = screen;
            // Hidden until ShowFor, so the schedule does not start counting during SetUp.
            rect->gameObject()->SetActive(false);
        });
        Step();
    }

    // Shows the screen and runs whole frames: 5 s gives 300 steps, 15.5 s gives 930. The product
    // is cut down to an int, so a fraction of a frame is dropped.
    void ShowFor(float seconds) {
        LoadingScreenCanvas::Instance()->Show();
        Step(int(seconds * kFps));
    }

    TalkScenes* Runner() { return gui->GetComponent<TalkScenes>(); }
    // Reads the screen object's own flag, not whether its parent canvas is active.
    bool ScreenUp() { return screen->gameObject()->activeSelf(); }

    // Shared with the HTTP module, so a test can still add replies after SetUp has handed the
    // transport over.
    std::shared_ptr<engine::ScriptedTransport> script;
    state_tests::TestScenes scenes;
    engine::GameObject* gui = nullptr;
    LogoBackgroundScreen* sync = nullptr;
    Settings* settings = nullptr;
    LoadingScreen* screen = nullptr;
};

// Brackets the decision closely: 300 + 1 + 593 = 894 frames is 14.9 s, with nothing decided, and
// 12 more make 906 frames, or 15.1 s, with the decision taken.
TEST_F(LoadingScreenTest, ScheduleDecidesAtFifteenSecondsAndShowsTheLevel) {
    ShowFor(5);
    EXPECT_EQ(screen->levelText->text(), "Niveau 1");
    Global::CurrentLevelNumber() = 3;  // the progress read arrives during the schedule
    // One frame is enough for the label to change, so the text follows the global while the
    // schedule runs instead of being fixed when the screen appears.
    Step();
    EXPECT_EQ(screen->levelText->text(), "Niveau 3");
    // Back to level 1, so the decision is taken for a fresh start with an empty save point.
    Global::CurrentLevelNumber() = 1;
    Step(int(9.9f * kFps) - 1);
    EXPECT_TRUE(ScreenUp());
    EXPECT_FALSE(settings->IsEnabled()) << "decided before 15 s";
    EXPECT_FALSE(Runner()->IsEnabled());
    Step(int(0.2f * kFps));
    EXPECT_TRUE(settings->IsEnabled());
    EXPECT_TRUE(Runner()->IsEnabled());
    EXPECT_FALSE(ScreenUp()) << "the screen vanishes at once";
    EXPECT_TRUE(m_log.Contains("Guide Scene, save point empty. Talk Scenes enabled"));
}

// Calls LoadLevels directly for each row, without running the 15 s schedule or a single frame in
// between. The loads therefore stay mere requests that can be inspected, and the guide scene's
// objects survive the whole loop.
TEST_F(LoadingScreenTest, DecisionFollowsTheSavePoint) {
    struct Case {
        const char* code;
        int level;
        bool levelComplete;
        // "talk" (the guide's conversation starts) or the scene loaded.
        std::string outcome;
        std::string interactNpc;
        // One expected value for two globals, LevelSVisited and m_bGotCurrentLevelGem; in this
        // table they are set together, for LevelsSP2.
        bool hubFlags;
    };
    // Mid-level codes load the same scene as the level's plain code: L1Game and L1GameMid2 both
    // give Level1_Cave. An unknown code such as saveFailed falls back to the conversation.
    // LevelsSP1 appears for levels 2 and 3 because only the first of them also gets the guide-end
    // transition.
    const std::vector<Case> cases{
        {"", 1, false, "talk", "Guide", false},
        {"levelEnd", 4, true, "talk", "Guide", false},
        {"saveFailed", 2, false, "talk", "Guide", false},
        {"LevelsSP2", 1, false, "LevelS", "guardian", true},
        {"LevelsSP1", 2, false, "LevelS", "Guide", false},
        {"L1Game", 1, false, "Level1_Cave", "Guide", false},
        {"L1GameMid2", 1, false, "Level1_Cave", "Guide", false},
        {"L2GameMid1", 2, false, "Level2_Ice", "Guide", false},
        {"L3Game", 3, false, "Level3_Lava", "Guide", false},
        {"L4GameMid1", 4, false, "Level4_Cliff", "Guide", false},
        {"L5GameMid", 5, false, "Level5_Swamp", "Guide", false},
        {"L6GameMid3", 6, false, "Level6_Bridge", "Guide", false},
        {"L7Game", 7, false, "Level7_Canyon", "Guide", false},
        {"LevelsSP1", 3, false, "LevelS", "Guide", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Must come before the assignments below. It also clears what the previous row left, such
        // as the hub flags and the guardian set by LevelsSP2.
        Global::StaticInit();
        Global::loadedSavePoint = c.code;
        Global::CurrentLevelNumber() = c.level;
        Global::levelComplete = c.levelComplete;
        // The rows share one scene, and a "talk" row ends with the runner enabled and the screen
        // hidden. Without this reset the next row could pass or fail on leftovers.
        Runner()->SetEnabled(false);
        Runner()->SetCurrentDialogue("");
        settings->SetEnabled(false);
        screen->gameObject()->SetActive(true);
        engine().scenes().backgroundLoads.clear();
        engine().scenes().pendingLoad.reset();

        screen->LoadLevels();

        EXPECT_TRUE(settings->IsEnabled());
        EXPECT_EQ(Global::CurrentInteractNPC(), c.interactNpc);
        EXPECT_EQ(Global::LevelSVisited, c.hubFlags);
        EXPECT_EQ(Global::m_bGotCurrentLevelGem, c.hubFlags);
        if (c.outcome == "talk") {
            EXPECT_TRUE(Runner()->IsEnabled());
            EXPECT_FALSE(ScreenUp()) << "the screen vanishes at once";
            // The conversation takes place in the guide scene already loaded, so no scene change
            // may be queued.
            EXPECT_FALSE(engine().scenes().pendingLoad.has_value());
        } else if (c.outcome == "LevelS") {
            EXPECT_FALSE(Runner()->IsEnabled());
            // Only levels 1 and 2 go on from the hub with the guide-end transition.
            EXPECT_EQ(Runner()->GetCurrentScene(), c.level <= 2 ? "GuideEndTransition" : "");
            // The hub is requested as an ordinary pending load, while the level scenes below go
            // through a background load.
            EXPECT_EQ(engine().scenes().pendingLoad.value_or(""), "LevelS");
            EXPECT_TRUE(ScreenUp()) << "up until the new scene has loaded";
        } else {
            // ASSERT rather than EXPECT, since the next line reads element 0 and must not run on
            // an empty list.
            ASSERT_EQ(engine().scenes().backgroundLoads.size(), 1u);
            EXPECT_EQ(engine().scenes().backgroundLoads[0]->sceneName(), c.outcome);
            EXPECT_TRUE(ScreenUp());
        }
    }
    // Drops the last row's requests, so no later frame carries them out.
    engine().scenes().backgroundLoads.clear();
    engine().scenes().pendingLoad.reset();
    EXPECT_TRUE(m_log.Contains("unknown save point \"saveFailed\""));
}

// Holds the sync open with one request that is never answered in time. At 15.5 s the decision must
// still be pending; once the wait limit has passed, the stored progress is used instead.
TEST_F(LoadingScreenTest, DecisionWaitsForTheSyncsReadsThenFallsBackToTheStoredCopies) {
    engine::Prefs::SetString("userresponse_playerprefs",
                             R"({"UserResponse":{"LevelNumber":3,"SavePoint":"levelEnd"}})");
    auto* client =
        engine::GameObject::Find("CapturedDataInputHolder")->GetComponent<CapturedDataInput>();
    client->m_sGameConfigServerURL = "https://cfg.test/u1";
    // The login request counts as finished before the sync starts: it is issued here, answered by
    // the script and given two frames to complete.
    client->m_ProcessLoginAPIDrupal = engine::Http::Get("https://product.test/done");
    script->Reply("GET", "https://product.test/done", {.body = "ok"});
    // The config address never answers.
    script->Reply("GET", "https://cfg.test/*", {.body = "{}", .delayFrames = 1000000});
    Step(2);
    sync->SetEnabled(true);
    ShowFor(15.5f);

    EXPECT_TRUE(ScreenUp());
    EXPECT_FALSE(Runner()->IsEnabled()) << "decided while the reads were still running";
    EXPECT_TRUE(sync->IsEnabled());
    // Still the initial level: the stored copies are not applied while the wait lasts.
    EXPECT_EQ(Global::CurrentLevelNumber(), 1);

    // The extra second, on top of the half second already past the 15 s mark, puts the test
    // clearly beyond the limit.
    Step(int((LoadingScreen::kDecisionWaitLimit + 1) * kFps));
    EXPECT_TRUE(m_log.Contains("using the stored copies"));
    // The stored progress finished level 3: the guide's level 4 conversation starts.
    EXPECT_EQ(Global::CurrentLevelNumber(), 4);
    EXPECT_TRUE(Runner()->IsEnabled());
    // Giving up also switches the sync off, so a late answer finds it no longer running.
    EXPECT_FALSE(sync->IsEnabled());
    EXPECT_FALSE(ScreenUp());
}

// The wait depends on the sync being enabled, not on its having finished: one that is switched off
// after a second no longer delays the decision.
TEST_F(LoadingScreenTest, StoppedSyncIsNotWaitedFor) {
    sync->SetEnabled(true);
    ShowFor(1);
    sync->SetEnabled(false);
    ShowFor(15);
    EXPECT_TRUE(Runner()->IsEnabled());
}

}  // namespace
