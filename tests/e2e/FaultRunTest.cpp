// The level 1 road run with a failing network: at seeded points the
// network is gone (no reachability, and nothing gets through), the server
// drops posts before it handles them or loses a reply after it has, and the
// process is stopped and started again from its data folder after a save
// point. The player resumes at that save point and, once the network is
// back, every body arrives as often as the game sends it: none lost, and
// none added by the queue but the re-send of a body whose reply was lost.

#include <gmock/gmock.h>

#include <atomic>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "e2e/GameRun.h"
#include "e2e/Uploads.h"
#include "engine/core/DataFolder.h"
#include "engine/core/GameObject.h"
#include "game/levels/GetGem.h"
#include "game/online/CapturedDataInput.h"
#include "game/state/Global.h"

namespace {

using testing_support::LoopbackFault;
using testing_support::ReceivedRequest;

// Where along the road the network may be gone: the hub and the ride into
// the cave (two save points), the moments before the process stops (a save
// under way is cut), and the ride back into the hub (one more save point).
enum Stretch { HubAndRide, BeforeTheStop, HubReturn, kStretches };

class FaultRunTest : public e2e::GameRunTest, public testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override {
        e2e::GameRunTest::SetUp();
        // The per-user service keeps the last progress record it took and
        // hands it back, as the real one does.
        server.Store("/svc/UserResponse", {.body = "{}", .contentType = "application/json"});
        std::mt19937 random(GetParam());
        for (int stretch = 0; stretch < kStretches; ++stretch)
            if (random() % 2) offlineStretches.insert(stretch);
        // Of the first posts of each kind, about one in four is dropped
        // before the server handles it; one progress record's reply is lost
        // after it was handled.
        for (std::size_t index = 0; index < 8; ++index) {
            if (random() % 4 == 0) droppedEvents.insert(index);
            if (random() % 4 == 0) droppedRecords.insert(index);
        }
        lostRecordReply = random() % 4;
        droppedRecords.erase(lostRecordReply);
        server.InjectFaults([this](const ReceivedRequest& request, std::size_t index) {
            if (offline) return LoopbackFault::DropRequest;
            if (!faulty || request.method != "POST") return LoopbackFault::None;
            if (request.path == "/svc/event" && droppedEvents.contains(index))
                return LoopbackFault::DropRequest;
            if (request.path == "/svc/UserResponse") {
                if (index == lostRecordReply) return LoopbackFault::DropReply;
                if (droppedRecords.contains(index)) return LoopbackFault::DropRequest;
            }
            return LoopbackFault::None;
        });
    }

    // The plan reads this fixture's members, which go before the server does.
    void TearDown() override {
        server.InjectFaults({});
        e2e::GameRunTest::TearDown();
    }

    // The network goes, or comes back, for the game and at the server alike.
    void Network(bool on) {
        offline = !on;
        Configure(on);
    }
    void Around(Stretch stretch, bool starts) {
        if (offlineStretches.contains(stretch)) Network(!starts);
    }

    bool Queued() const {
        return engine::DataFolder::Exists("failedRequests.txt") ||
               engine::DataFolder::Exists(CapturedDataInput::kFailedFileWorkName);
    }

    std::set<int> offlineStretches;
    std::set<std::size_t> droppedEvents, droppedRecords;
    std::size_t lostRecordReply = 0;
    std::atomic<bool> offline{false};
    std::atomic<bool> faulty{true};
};

TEST_P(FaultRunTest, LevelOneRoadWithTheNetworkDroppedAndARestartDeliversEverythingOnce) {
    ASSERT_NO_FATAL_FAILURE(LogIn());
    EXPECT_THAT(TalkThrough(), testing::Contains("GuideEndTransition"));

    Around(HubAndRide, true);
    ASSERT_NO_FATAL_FAILURE(HubToTheLevel(1, {"guardian", "Mentor"}));
    Around(HubAndRide, false);
    // The cave's start is being saved, or was queued: the process dies.
    Around(BeforeTheStop, true);
    Step(60);
    RestartEngine();
    Network(true);

    // The next start sends what waited, then reads the service's save point:
    // the player stands in the cave again.
    ASSERT_NO_FATAL_FAILURE(SubmitLogin());
    ASSERT_TRUE(InScene("Level1_Cave")) << "the run did not resume in the cave";
    ASSERT_TRUE(Until([&] { return PlayerFree(); }, 1500)) << "the player is held in the cave";
    EXPECT_EQ(Global::CurrentLevelNumber(), 1);
    EXPECT_EQ(Global::loadedSavePoint, "L1Game");

    // The cave's own events have tests of their own: they end with Hope
    // handing the gem over, which is made here; her word on it follows.
    engine::GameObject* gem = engine::GameObject::Find("Gem1");
    ASSERT_NE(gem, nullptr);
    Step(50);
    Global::CurrentInteractNPC() = "Hope";
    gem->GetComponent<GetGem>()->SetEnabled(true);
    ASSERT_TRUE(Until(
        [] { return Global::m_bGotCurrentLevelGem && !engine::GameObject::Find("Gem1"); }, 600));
    EXPECT_THAT(TalkThrough(), testing::Contains("HopeScene5"));
    Around(HubReturn, true);
    ASSERT_NO_FATAL_FAILURE(GemHomeToTheGuide(1));
    Around(HubReturn, false);

    // The level's end goes over a sound network; its research record is
    // never queued.
    faulty = false;
    Runner()->SetCurrentDialogue("GuideScene30");
    Step(3);
    Next();
    ASSERT_NO_FATAL_FAILURE(GoodbyeToTheNextRun(1));
    ASSERT_TRUE(Until([&] { return !Queued(); }, 1500)) << "bodies still wait in the queue";
    Step(60);

    // The restart started the level again, so its level-start event went twice.
    std::vector<e2e::Upload> uploads = e2e::LevelOneRoadUploads();
    for (e2e::Upload& upload : uploads)
        if (upload.part == R"("type":2,"level":1,)") upload.times = 2;
    e2e::ExpectArrivals(server, uploads);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FaultRunTest, testing::Values(2812u, 7u, 4242u));

}  // namespace
