// One level run along the road, in the real scenes and against servers on
// the loopback address, driven by the player's own input: the guide's first
// talk ends in a white flash into the hub; the player talks with the
// guardian and the mentor and taps the eagle, which flies them to the cave;
// the gem is taken and the eagle taps back to the hub; the gem goes on its
// beacon, the mentor opens the portal, and the portal leads to the guide,
// whose notebook page and goodbye end the run; the next run starts at
// level 2.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "e2e/GameRun.h"
#include "e2e/Uploads.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiDriver.h"
#include "game/levels/GetGem.h"
#include "game/levels/ReleaseGem.h"
#include "game/screens/NextScreen.h"
#include "game/state/Global.h"
#include "game/world/PlayerMovement.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A "levelEnd" save-point event, as sent at once or later from the queue.
constexpr const char* kLevelEndEvent = R"("levelEnd"})";

class RoadRunTest : public e2e::GameRunTest {
protected:
    // The run from the login to the level-finished screen's Next, which
    // brings up the goodbye.
    void RunToTheGoodbye() {
        LogIn();
        EXPECT_THAT(TalkThrough(), testing::Contains("GuideEndTransition"));
        ASSERT_TRUE(InScene("LevelS")) << "the hub did not load";
        EXPECT_EQ(Global::CurrentLevelNumber(), 1);

        // The first visit: the help, the guardian, the mentor, and the eagle.
        Step(60);
        EXPECT_FALSE(PlayerFree()) << "the first-visit help holds the player";
        CloseHelpIfShown();
        ASSERT_TRUE(PlayerFree());
        EXPECT_THAT(TalkWith("guardian"), testing::Contains("GuardianScene1"));
        EXPECT_THAT(TalkWith("Mentor"), testing::Contains("MentorScene1"));
        EXPECT_FALSE(PortalOpen()) << "no portal before the gem";
        GameObject* eagle = GameObject::Find("Eagle");
        ASSERT_NE(eagle, nullptr);
        ASSERT_TRUE(WalkTo(eagle->transform()->position() + Vector3(0, 0, -5), 1.f));
        Tap(*eagle, {0, 1.5f, 0});
        ASSERT_TRUE(GameObject::Find("EagleDepartureCutscene")) << "the eagle did not take the player";
        ASSERT_TRUE(Until([&] { return ActiveScene() == "LevelS" && Global::GetPlayer() == nullptr; }, 60))
            << "the ride's cutscene shows instead of the player";
        ASSERT_TRUE(InScene("Level1_Cave")) << "the cave did not load";

        // The eagle brings the player down; the gem is handed over and taken.
        ASSERT_TRUE(Until([&] { return PlayerFree(); }, 1500)) << "the eagle did not land";
        GameObject* gem = GameObject::Find("Gem1");
        ASSERT_NE(gem, nullptr);
        // The cave's own events, which end with Hope's follow-up handing the gem
        // over, have tests of their own: the hand-over is made here.
        Step(50);
        gem->GetComponent<GetGem>()->SetEnabled(true);
        ASSERT_TRUE(Until([] { return Global::m_bGotCurrentLevelGem && !GameObject::Find("Gem1"); }, 600));
        // Home by the eagle, the gem on its beacon; on level 1 the mentor
        // speaks up once the gem is in place, and the talk opens the portal
        // to the guide.
        std::vector<std::string> mentor;
        ASSERT_NO_FATAL_FAILURE(GemHomeToTheGuide(1, &mentor));
        EXPECT_THAT(mentor, testing::Contains("MentorScene6"));

        // The guide welcomes the player back. The exercises of the return talk
        // have tests of their own: the talk resumes at its last scene.
        EXPECT_EQ(Scene(), "GuideScene13");
        Runner()->SetCurrentDialogue("GuideScene30");
        Step(3);
        eventsBefore = To("POST", "/svc/event").size();
        Next();
        NextOn("L1Notebook");
        NextOn("FinishedTavikLevel");
    }

    std::size_t eventsBefore = 0;
};

TEST_F(RoadRunTest, OneLevelRunFromTheGuideToTheNextRunsGuideAtLevelTwo) {
    ASSERT_NO_FATAL_FAILURE(RunToTheGoodbye());
    NextOn("Goodbye");

    // The guide waves, the run saves its end and starts again at level 2.
    ASSERT_TRUE(Until([&] { return To("POST", "/svc/event").size() >= eventsBefore + 3; }, 1500))
        << "the level's end did not reach the service";
    // The page's Next and the goodbye each save "levelEnd" with the notebook;
    // the level-end event goes once.
    EXPECT_EQ(Count("/svc/event", eventsBefore, R"("type":3,"level":1)"), 1);
    EXPECT_EQ(Count("/svc/event", eventsBefore, kLevelEndEvent), 2);
    EXPECT_EQ(To("POST", "/svc/event").size(), eventsBefore + 3);

    // The service now holds the finished level; the next run reads it.
    std::string finished;
    ASSERT_TRUE(Until(
        [&] {
            for (const auto& r : To("POST", "/svc/UserResponse"))
                if (r.body.find(R"("SavePoint":"levelEnd")") != std::string::npos) finished = r.body;
            return !finished.empty();
        },
        1500));
    server.Reply("GET", "/svc/UserResponse", {.body = finished, .contentType = "application/json"});
    ASSERT_TRUE(Until([] { return Global::CurrentLevelNumber() == 2; }, 3000)) << "the run did not start again";
    ASSERT_TRUE(Until([&] { return ActiveScene() == "GuideScene" && GuideConversationRuns(); }, 3000))
        << "the next run's guide did not start";
    EXPECT_EQ(Global::CurrentLevelNumber(), 2);
    EXPECT_EQ(Scene(), "L2GuideScene1");
    Step(60);
    // Every event, save point and progress record of the run arrived once
    // (the level's end twice), and the queue sent none of them again.
    e2e::ExpectArrivals(server, e2e::LevelOneRoadUploads());
    EXPECT_EQ(e2e::Arrived(server, "/svc/UserResponse", R"("Question":"Things I want to change")"), 2)
        << "a level-end record without the notebook";
}

TEST_F(RoadRunTest, NetworkLostDuringTheGoodbyeEverythingArrivesAtTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(RunToTheGoodbye());
    ASSERT_TRUE(Until([&] { return To("POST", "/svc/event").size() >= eventsBefore + 2; }, 600))
        << "the notebook page's uploads did not arrive";
    Step(60);
    const std::size_t eventsOnline = To("POST", "/svc/event").size();
    Configure(false);
    NextOn("Goodbye");
    ASSERT_TRUE(Until([&] { return GameObject::Find("GUI") == nullptr || ActiveScene() != "GuideScene" ||
                                   Global::CurrentLevelNumber() != 1; },
                      3000));
    Step(600);
    EXPECT_EQ(To("POST", "/svc/event").size(), eventsOnline) << "sent without a network";

    // The next start, with the network back, sends what waited.
    RestartEngine();
    LogIn();
    ASSERT_TRUE(Until([&] { return Count("/svc/event", 0, kLevelEndEvent) == 2; }, 3000))
        << "the goodbye's save-point event never arrived";
    // The level 2 run started offline, and again after the restart.
    ASSERT_TRUE(Until([&] { return Count("/svc/event", 0, R"("type":2,"level":2,)") == 2; }, 3000))
        << "the next run did not start";
    Step(60);
    // What waited in the queue went once, after the bodies sent online.
    std::vector<e2e::Upload> uploads = e2e::LevelOneRoadUploads();
    for (e2e::Upload& upload : uploads)
        if (upload.part == R"("type":2,"level":2,)") upload.times = 2;
    e2e::ExpectArrivals(server, uploads);
}

}  // namespace

