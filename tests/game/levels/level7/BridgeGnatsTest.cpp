// The bridge swarm: stepping onto the bridge brings the gnats in, the
// player is held facing the swarm and shoots the diving ones for 20
// seconds, a shot gnat waits 2 seconds up high after every defeat, and at
// the end Hope takes over.

#include <vector>

#include <glm/geometric.hpp>

#include "Level7Fixture.h"
#include "game/levels/level7/Lv7BridgeBreak.h"
#include "game/levels/level7/Lv7BridgeGnatAction.h"
#include "game/levels/level7/Lv7BridgeGnats.h"
#include "game/world/PlayerMovement.h"

namespace level7_test {
namespace {

using S = Lv7BridgeGnatStatus;

// Plays the bridge round on the level 7 scene. StepOntoBridge() puts the player on the swarm's
// place and waits for StartAttack, after which the tests steer single gnats through fStandbyTime
// and follow them by their action. The round as a whole is read from the swarm component, which
// switches itself off when time is up and hands over to the runner and Hope. The last test stands
// apart and covers the bridge section that breaks.
class BridgeGnatsTest : public Level7Test {
protected:
    Lv7BridgeGnats& Swarm() { return On<Lv7BridgeGnats>("BridgeGnats"); }
    // Inactive children are included, and the list is fetched anew at each call, so it can shrink
    // or become empty once gnats are gone.
    std::vector<Lv7BridgeGnatAction*> Gnats() {
        return world::FindObjectAnyState("BridgeGnats")->GetComponentsInChildren<Lv7BridgeGnatAction>(true);
    }
    // Onto the bridge and held there until every gnat has arrived.
    void StepOntoBridge() {
        PutPlayerAt(Place("BridgeGnats").position());
        ASSERT_TRUE(StepUntil([&] { return Swarm().StartAttack; }, 4.f));
    }
    Lv7BridgeGnatAction* Diving() {
        for (Lv7BridgeGnatAction* gnat : Gnats())
            if (gnat->action == S::Attacking) return gnat;
        return nullptr;
    }
};

TEST_F(BridgeGnatsTest, TheSwarmComesInOnceAndHoldsThePlayerFacingIt) {
    for (Lv7BridgeGnatAction* gnat : Gnats()) EXPECT_FALSE(gnat->IsEnabled());
    StepOntoBridge();
    EXPECT_FALSE(Movement().GetMovement());
    EXPECT_FALSE(Swarm().StartGame);
    for (Lv7BridgeGnatAction* gnat : Gnats()) EXPECT_TRUE(gnat->IsEnabled());
    const engine::Vector3 facing = Place("Lookat").position() - PlayerPosition();
    // With height left out, the dot product is the cosine of the angle between the two directions;
    // above 0.99 means within about 8 degrees.
    EXPECT_GT(glm::dot(glm::normalize(engine::Vector3(facing.x, 0, facing.z)), PlayerForward()), 0.99f);
    Step(10);
    EXPECT_FALSE(Swarm().StartGame) << "the zone does not start the swarm again";
}

TEST_F(BridgeGnatsTest, OnlyADivingGnatCanBeShotAndAShotGnatComesBackAfterEveryDefeat) {
    StepOntoBridge();
    Lv7BridgeGnatAction* waiting = Gnats().front();
    // Thirty seconds of standby keeps the gnats from diving on their own, so only the one whose
    // time is set to 0 below attacks.
    for (Lv7BridgeGnatAction* gnat : Gnats()) gnat->fStandbyTime = 30.f;
    PressOn(*waiting->gameObject());
    Step(3);
    Release();
    EXPECT_FALSE(Fireball().HasTarget()) << "a gnat that is not diving cannot be aimed at";

    Lv7BridgeGnatAction& gnat = *waiting;
    // Several defeats are needed: a wait that is not started afresh would pass the first time and
    // come out short on the second.
    for (int defeat = 1; defeat <= 3; ++defeat) {
        gnat.fStandbyTime = 0.f;
        ASSERT_TRUE(StepUntil([&] { return gnat.action == S::Attacking; }, 1.f));
        PressOn(*gnat.gameObject());
        Step();
        Release();
        ASSERT_TRUE(StepUntil([&] { return gnat.action == S::Defeated_BackToOriginalPos; }, 1.f))
            << "defeat " << defeat;
        ASSERT_TRUE(StepUntil([&] { return gnat.action == S::Standby; }, 8.f));
        int framesUpHigh = 0;
        // The limit of 500 frames keeps a gnat that never leaves Standby from looping for ever;
        // the check of its next action then fails instead.
        while (gnat.action == S::Standby && framesUpHigh < 500) {
            Step();
            ++framesUpHigh;
        }
        EXPECT_NEAR(framesUpHigh * world_test::kStep, Lv7BridgeGnatAction::kRespawnSeconds, 0.03f)
            << "defeat " << defeat << " waits the full respawn time";
        EXPECT_EQ(gnat.action, S::BackToOriginalPos);
        // Parks the gnat again before it is back in place, so the next dive starts only when the
        // loop sets the time to 0.
        gnat.fStandbyTime = 30.f;
        ASSERT_TRUE(StepUntil([&] { return gnat.action == S::WaitForAttack; }, 8.f));
    }
}

TEST_F(BridgeGnatsTest, ADiveThatReachesThePlayerOnlyPlaysTheHit) {
    StepOntoBridge();
    Gnats().front()->fStandbyTime = 0.f;
    // Nothing is pressed in this test, so the gnat turns back from a finished dive and not from a
    // defeat.
    ASSERT_TRUE(StepUntil([&] { return Gnats().front()->action == S::BackToOriginalPos; }, 10.f));
    EXPECT_TRUE(Player()->GetComponent<engine::Animation>()->IsPlaying("aim hit"));
    EXPECT_FALSE(Movement().GetMovement());
}

TEST_F(BridgeGnatsTest, AfterTwentySecondsHopeTalksAndTheGnatsRiseAway) {
    StepOntoBridge();
    Seconds(19.f);
    EXPECT_TRUE(Swarm().IsEnabled());
    // Still on after 19 seconds and off within 1.5 more puts the end of the round between 19 and
    // 20.5 seconds.
    ASSERT_TRUE(StepUntil([&] { return !Swarm().IsEnabled(); }, 1.5f));
    EXPECT_EQ(Global::CurrentInteractNPC(), "Hope");
    EXPECT_TRUE(Runner().IsEnabled());
    EXPECT_EQ(Runner().m_currentTuiScene(), "L7HopeScene1");
    EXPECT_TRUE(Hope().m_bMovingToTarget);
    EXPECT_FALSE(Movement().m_bTuiMovementAttach);
    EXPECT_FALSE(Fireball().HasTarget());
    for (Lv7BridgeGnatAction* gnat : Gnats()) EXPECT_EQ(gnat->action, S::End);
    // Destroyed and deactivated gnats both count as gone. The empty list is tested first, because
    // front() may not be called on it.
    ASSERT_TRUE(StepUntil([&] { return Gnats().empty() || !Gnats().front()->gameObject()->activeSelf(); }, 10.f));
    EXPECT_FALSE(Movement().GetMovement()) << "Hope's talk takes over a frozen player";
}

TEST_F(BridgeGnatsTest, TheBridgeSectionBreaksWhileThePlayerIsNear) {
    auto* crumble = world::FindObjectAnyState("BridgeBreak")->GetComponent<engine::Animation>();
    EXPECT_FALSE(crumble->IsPlaying("break"));
    PutPlayerAt(Place("BridgeBreak").position() + engine::Vector3(0, 0, 7));
    EXPECT_TRUE(crumble->IsPlaying("break"));
}

}  // namespace
}  // namespace level7_test
