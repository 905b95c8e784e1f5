/*
 * Particle systems are stepped through fixed frames, and their live counts and states are compared
 * with what rate, lifetime and duration predict. The cases cover a looping system, one that ends
 * by itself, and a parent whose calls reach its child.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing_support::EngineTest {
protected:
    // With frames of 0.1 s and the rate of 10 set in Make, each step emits one particle, and a
    // lifetime of 2 s lasts 20 steps. The counts in these tests rest on that.
    ParticleSystemTest() { engine().SetFrameTime(0.1f); }

    ParticleSystem* Make(const char* name, Transform* parent = nullptr) {
        auto* ps = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
        ps->emission().rateOverTime = 10.f;
        ps->main().startLifetime = 2.f;
        return ps;
    }
};

TEST_F(ParticleSystemTest, LiveCountSettlesAtRateTimesLifetime) {
    ParticleSystem* fountain = Make("FireFountain");
    EXPECT_TRUE(fountain->isPlaying());  // plays when it wakes
    Step(5);
    EXPECT_EQ(5, fountain->particleCount());
    Step(45);
    // After 50 steps the births balance the deaths: 10 per second times 2 s is 20.
    EXPECT_EQ(20, fountain->particleCount());
    EXPECT_NEAR(0.f, fountain->time(), 1e-3f);  // 5 s wrapped at the 5 s duration

    // Emission off: no new ones, the old ones die out, the system still plays.
    fountain->emission().enabled = false;
    EXPECT_FALSE(fountain->isEmitting());
    Step(10);
    EXPECT_EQ(10, fountain->particleCount());
    // That makes 21 steps without emission, one more than a lifetime, so the youngest particle is
    // gone too.
    Step(11);
    EXPECT_EQ(0, fountain->particleCount());
    EXPECT_TRUE(fountain->isPlaying());
    EXPECT_TRUE(fountain->IsAlive());

    // The time spent switched off is not made up: two steps bring two particles, not 23.
    fountain->emission().enabled = true;
    Step(2);
    EXPECT_EQ(2, fountain->particleCount());
}

TEST_F(ParticleSystemTest, ABurstThatDoesNotLoopEndsWhenItsLastParticleDies) {
    ParticleSystem* explosion = Make("Gnat Explosion");
    explosion->main().loop = false;
    explosion->main().duration = 0.5f;
    // Five steps fill the 0.5 s duration. Emission is over, but the system counts as playing until
    // its particles are gone.
    Step(5);
    EXPECT_EQ(5, explosion->particleCount());
    EXPECT_FALSE(explosion->isEmitting());
    EXPECT_TRUE(explosion->isPlaying());
    // The fifth particle lives 20 steps, so step 25 is the first at which the system can stop.
    Step(20);
    EXPECT_EQ(0, explosion->particleCount());
    EXPECT_TRUE(explosion->isStopped());
    EXPECT_FALSE(explosion->IsAlive());

    // Playing after the end starts again from time zero.
    explosion->Play();
    Step();
    EXPECT_EQ(1, explosion->particleCount());
    EXPECT_NEAR(0.1f, explosion->time(), 1e-5f);
}

TEST_F(ParticleSystemTest, ChildrenFollowPlayStopAndAlive) {
    ParticleSystem* lantern = Make("Lantern");
    ParticleSystem* sparks = Make("Sparks", lantern->transform());
    Step(3);
    lantern->Stop();
    EXPECT_TRUE(sparks->isStopped());
    EXPECT_FALSE(lantern->isEmitting());
    EXPECT_TRUE(lantern->IsAlive());  // its particles still live
    Step(20);
    EXPECT_FALSE(lantern->IsAlive());

    // Passing false leaves relatives out: only the child plays, and the parent is alive only when
    // children are counted.
    sparks->Play(false);
    EXPECT_TRUE(lantern->IsAlive(true));
    EXPECT_FALSE(lantern->IsAlive(false));

    lantern->Play();
    Step(3);
    lantern->Pause();
    // Paused frames neither emit nor age, so the three particles from before remain.
    Step(5);
    EXPECT_EQ(3, lantern->particleCount());
    EXPECT_TRUE(sparks->isPaused());
    lantern->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(0, sparks->particleCount());
}

}  // namespace
}  // namespace engine
