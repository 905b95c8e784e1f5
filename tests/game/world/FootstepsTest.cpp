// The player's footsteps on the shared loop source: what sounds while the
// player walks, runs, is walked by a script and is frozen.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/state/SoundPlayer.h"
#include "tests/game/world/WorldFixture.h"

namespace world_test {
namespace {

using engine::Vector3;

class FootstepsTest : public WorldLevelTest {
protected:
    void SetUp() override {
        LoadLevel();
        Step(20);
    }

    engine::AudioSource& Loop() {
        return *SoundPlayer::GetLoopController()->GetComponent<engine::AudioSource>();
    }
    // The loop clip that sounds now, "" when none.
    std::string Sounding() {
        engine::AudioSource& loop = Loop();
        return loop.isPlaying() && loop.clip() ? loop.clip()->name() : "";
    }
};

TEST_F(FootstepsTest, WalkingAndRunningSoundWhereThePlayerStepsOff) {
    EXPECT_EQ(Sounding(), "");
    SetAxis("Vertical", 0.3f);
    Step(1);
    EXPECT_EQ(Sounding(), "walk");
    EXPECT_FLOAT_EQ(Loop().volume(), 0.8f);
    EXPECT_FLOAT_EQ(Loop().spatialBlend(), 0.8f);
    EXPECT_NEAR(
        glm::distance(SoundPlayer::GetLoopController()->transform()->position(), PlayerPosition()),
        0.f, 0.1f);

    Hold(engine::KeyCode::LeftShift);
    Step(2);
    EXPECT_EQ(Sounding(), "run");
    EXPECT_FLOAT_EQ(Loop().volume(), 1.f);

    SetAxis("Vertical", 0.f);
    Release(engine::KeyCode::LeftShift);
    Step(2);
    EXPECT_EQ(Sounding(), "");
}

TEST_F(FootstepsTest, FreezingStopsTheFootsteps) {
    SetAxis("Vertical", 0.3f);
    Step(2);
    ASSERT_EQ(Sounding(), "walk");
    Movement().SetMovement(false, "TestFreeze");
    Step(1);
    EXPECT_EQ(Sounding(), "");
}

TEST_F(FootstepsTest, AScriptedWalkSoundsUntilTheStepInWhichItArrives) {
    Movement().MoveToPosition({0, 0, 0.6f}, {0, 0, 5});
    Step(1);
    EXPECT_EQ(Sounding(), "walk");
    EXPECT_FLOAT_EQ(Loop().volume(), 1.f);
    // 0.6 units at 3 per second: ten steps.
    Step(5);
    EXPECT_EQ(Sounding(), "walk");
    Step(6);
    EXPECT_FALSE(Movement().m_bMovingToPosition());
    EXPECT_EQ(Sounding(), "");
}

}  // namespace
}  // namespace world_test
