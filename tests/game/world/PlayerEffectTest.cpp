// The staff's fireball: a shot's flight onto its target, the hit and the
// ball's return to the staff.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/render/Renderer.h"
#include "game/world/PlayerEffect.h"
#include "tests/game/world/WorldFixture.h"

namespace world_test {
namespace {

using engine::Vector3;

// Follows the staff's fireball through a shot by stepping frames and polling FireBallHitObject.
// SetUp loads the level, looks up the effect and its ball, and places a target at height 1.5 and z
// 6. The tests start a shot with SetFireBallMoveTo, then judge it by the ball's distance and
// visibility, the recorded hit sounds and the explosion object.
class PlayerEffectTest : public WorldLevelTest {
protected:
    void SetUp() override {
        LoadLevel();
        fireball = dynamic_cast<PlayerEffect*>(Global::GetPlayerEffect());
        ball = engine::GameObject::Find("Fireball");
        target = engine::GameObject::Create("Target");
        target->transform()->SetPosition({0, 1.5f, 6});
        // Drops the sounds of loading, so that HitSounds counts just what a test causes.
        engine::AudioSystem::Get().ClearEvents();
    }

    Vector3 Staff() { return fireball->transform()->position(); }
    Vector3 Ball() { return ball->transform()->position(); }
    bool BallShown() { return ball->GetComponent<engine::Renderer>()->IsEnabled(); }
    int HitSounds() {
        int count = 0;
        for (const engine::AudioEvent& e : engine::AudioSystem::Get().events())
            count += e.kind == engine::AudioEvent::Kind::Play && e.clip == "sfx-shoot-hit" ? 1 : 0;
        return count;
    }
    engine::GameObject* Explosion() { return engine::GameObject::Find("GnatExplosion(Clone)"); }
    // Frames of polling until the hit, as a caller does during a shot.
    int FramesToHit() {
        for (int frame = 1; frame <= 100; ++frame) {
            Step();
            // The frame is stepped before the question, so 1 means a hit in the first frame. The
            // -1 for no hit fails the callers' lower bounds.
            if (fireball->FireBallHitObject()) return frame;
        }
        return -1;
    }

    PlayerEffect* fireball = nullptr;
    engine::GameObject* ball = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(PlayerEffectTest, TheBallRidesWithTheStaffHiddenBetweenShots) {
    ASSERT_NE(fireball, nullptr);
    EXPECT_FALSE(BallShown());
    Player()->transform()->SetPosition({3, 0, 2});
    Step(2);
    EXPECT_LT(glm::distance(Ball(), Staff()), 1e-4f);
    EXPECT_FALSE(fireball->FireBallHitObject());
}

TEST_F(PlayerEffectTest, AShotFliesOntoTheTargetExplodesThereAndTheBallComesBack) {
    fireball->SetFireBallMoveTo(target);
    EXPECT_TRUE(fireball->HasTarget());
    EXPECT_TRUE(BallShown());
    float last = glm::distance(Ball(), target->transform()->position());
    Step();
    EXPECT_LT(glm::distance(Ball(), target->transform()->position()), last);

    // One frame was already stepped above, so it is added to the polled count. A miss gives -1 + 1
    // = 0 and fails the check for more than 1.
    const int frames = FramesToHit() + 1;
    // Within half a unit well before the second is up.
    EXPECT_GT(frames, 1);
    EXPECT_LT(frames, 50);
    EXPECT_FALSE(fireball->HasTarget());
    // After a hit GetTarget still returns the object although HasTarget is false, so the two do
    // not answer the same question. Reset, by contrast, clears both.
    EXPECT_EQ(fireball->GetTarget(), target);
    EXPECT_FALSE(BallShown());
    EXPECT_LT(glm::distance(Ball(), Staff()), 1e-4f);
    EXPECT_EQ(HitSounds(), 1);
    ASSERT_NE(Explosion(), nullptr);
    EXPECT_LT(glm::distance(Explosion()->transform()->position(), target->transform()->position()),
              1e-4f);
    // The burst is over within a second, and its object goes with it.
    Step(60);
    EXPECT_EQ(Explosion(), nullptr);
}

TEST_F(PlayerEffectTest, ATargetOutOfReachIsHitWhenTheSecondIsUp) {
    fireball->SetFireBallMoveTo(target);
    int frames = 0;
    // The counter is declared outside the loop because its value at the break is what the test
    // checks.
    for (; frames < 100; ++frames) {
        // It flees faster than the ball closes in.
        target->transform()->SetPosition(target->transform()->position() + Vector3(0, 0, 500));
        Step();
        if (fireball->FireBallHitObject()) break;
    }
    // The counter is one behind the number of steps: a break at 49 means 50 frames, which at 0.02
    // seconds each make one second. Without a hit the sum would be 101.
    EXPECT_EQ(frames + 1, 50);
}

TEST_F(PlayerEffectTest, ARestartedShotFliesOnFromWhereTheBallIs) {
    fireball->SetFireBallMoveTo(target);
    Step(5);
    const Vector3 midway = Ball();
    fireball->SetFireBallMoveTo(target);
    // The timer starts again but the ball stays put. No frame runs between the two calls, so the
    // position can be compared exactly.
    EXPECT_EQ(fireball->fTime, 0.f);
    EXPECT_EQ(Ball(), midway);
    EXPECT_GT(FramesToHit(), 0);
}

TEST_F(PlayerEffectTest, ResetAndHidingStopTheShotOnlyHidingSounds) {
    fireball->SetFireBallMoveTo(target);
    Step();
    fireball->Reset();
    EXPECT_FALSE(fireball->HasTarget());
    EXPECT_EQ(fireball->GetTarget(), nullptr);
    EXPECT_FALSE(BallShown());
    // Reset hides the ball silently; the one sound counted further down comes from
    // SetFireBallActive(false).
    EXPECT_EQ(HitSounds(), 0);
    EXPECT_FALSE(fireball->FireBallHitObject());

    fireball->SetFireBallActive(true);
    EXPECT_TRUE(BallShown());
    fireball->SetFireBallActive(false);
    EXPECT_FALSE(BallShown());
    Step();
    EXPECT_EQ(HitSounds(), 1);

    // No target only stops the flight.
    fireball->SetFireBallMoveTo(target);
    fireball->SetFireBallMoveTo(nullptr);
    EXPECT_FALSE(fireball->HasTarget());
    EXPECT_TRUE(BallShown());
}

}  // namespace
}  // namespace world_test
