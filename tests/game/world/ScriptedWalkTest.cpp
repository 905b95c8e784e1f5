// MoveToPosition: the scripted walk that cutscenes, conversations and level
// scripts use to bring the player to a spot, leaving it frozen there.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"
#include "tests/game/world/WorldFixture.h"

namespace world_test {
namespace {

using engine::Vector3;

class ScriptedWalkTest : public WorldLevelTest {
protected:
    void SetUp() override {
        LoadLevel();
        Step(20);
    }

    bool Finite(const Vector3& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    }
};

TEST_F(ScriptedWalkTest, WalksAtWalkingSpeedAndStaysFrozenOnArrival) {
    const Vector3 start = PlayerPosition();
    const Vector3 goal = start + Vector3(0, 0, 6);
    Movement().MoveToPosition(goal, goal + Vector3(0, 0, 5));
    EXPECT_TRUE(Movement().m_bMovingToPosition());
    EXPECT_FALSE(Movement().GetMovement());
    EXPECT_EQ(Global::debugControls[0], "2^^SetMovement^^: False FROM:PlayerMovement3");
    // Distance 6 at 3 units per second: two seconds.
    EXPECT_FLOAT_EQ(Movement().m_fNormalisedSpeed, 2.f);

    Step(50);
    EXPECT_NEAR(PlayerPosition().z - start.z, 3.f, 0.05f);
    // The progress sums fifty steps of 0.01 a second time: it may take one
    // more step to reach 1.
    Step(49);
    EXPECT_TRUE(Movement().m_bMovingToPosition());
    Step(2);
    EXPECT_FALSE(Movement().m_bMovingToPosition());
    EXPECT_EQ(PlayerPosition(), goal);
    EXPECT_TRUE(m_log.Contains("The player is playing idle..."));

    // Still frozen: the caller gives control back.
    SetAxis("Vertical", 0.3f);
    Step(20);
    EXPECT_EQ(PlayerPosition(), goal);
    Movement().SetMovement(true, "TestCaller");
    Step(20);
    EXPECT_GT(PlayerPosition().z, goal.z + 0.5f);
}

TEST_F(ScriptedWalkTest, ThePlayerStaysUprightFacingAPointAboveOrBelow) {
    Movement().MoveToPosition({3, 0, 0}, {10, 6, 0});
    Step(60);
    ASSERT_FALSE(Movement().m_bMovingToPosition());
    EXPECT_NEAR(Player()->transform()->up().y, 1.f, 1e-4f);
    EXPECT_NEAR(PlayerForward().x, 1.f, 1e-4f);
}

TEST_F(ScriptedWalkTest, ANewTargetDuringAWalkKeepsItsStartProgressAndDuration) {
    Movement().MoveToPosition({0, 0, 6}, {0, 0, 10});
    Step(50);  // halfway, one second in
    Movement().MoveToPosition({6, 0, 0}, {10, 0, 0});
    EXPECT_FLOAT_EQ(Movement().m_fNormalisedSpeed, 2.f);
    EXPECT_NEAR(Movement().m_fTime, 0.5f, 1e-4f);
    Step(1);
    // Onto the new path at the same progress: half way from the start to (6, 0, 0).
    EXPECT_NEAR(PlayerPosition().x, 6.f * (0.5f + kStep / 2.f), 1e-3f);
    EXPECT_NEAR(PlayerPosition().z, 0.f, 1e-3f);
    Step(50);
    EXPECT_FALSE(Movement().m_bMovingToPosition());
    EXPECT_EQ(PlayerPosition(), Vector3(6, 0, 0));
}

TEST_F(ScriptedWalkTest, AWalkToWhereThePlayerStandsArrivesInTheNextStep) {
    const Vector3 here = PlayerPosition();
    Movement().MoveToPosition(here, here + Vector3(5, 0, 0));
    Step(1);
    EXPECT_FALSE(Movement().m_bMovingToPosition());
    EXPECT_TRUE(Finite(PlayerPosition()));
    EXPECT_EQ(PlayerPosition(), here);
    EXPECT_NEAR(PlayerForward().x, 1.f, 1e-4f);
}

TEST_F(ScriptedWalkTest, ZeroFrameTimeNeverMakesTheWalkNaN) {
    Movement().MoveToPosition({0, 0, 3}, {0, 0, 5});
    engine().SetFrameTime(0.f);
    Step(10);
    EXPECT_TRUE(Finite(PlayerPosition()));
    EXPECT_TRUE(Finite(MainCamera()->transform()->position()));
    engine().SetFrameTime(kStep);
    Step(60);
    EXPECT_EQ(PlayerPosition(), Vector3(0, 0, 3));
}

TEST_F(ScriptedWalkTest, StoppingAWalkLeavesThePlayerWhereItIsAndFrozen) {
    Movement().MoveToPosition({0, 0, 6}, {0, 0, 10}, "Guide");
    EXPECT_TRUE(Movement().m_bMoveTowardsNPC);
    Step(25);
    m_log.Clear();
    Movement().m_bMovingToPosition(false);
    EXPECT_FALSE(Movement().m_bMoveTowardsNPC);
    const Vector3 stopped = PlayerPosition();
    Step(20);
    EXPECT_NEAR(glm::distance(PlayerPosition(), stopped), 0.f, 1e-4f);
    EXPECT_FALSE(m_log.Contains("The player is playing idle..."));
    EXPECT_FALSE(Movement().GetMovement());
}

}  // namespace
}  // namespace world_test
