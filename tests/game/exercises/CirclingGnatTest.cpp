// A circling gnat of the swamp's shooting game: it circles the game's centre
// until it is hit, and bursts and is gone when the game is over.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/exercises/Level5GnatsInteraction.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Spins one gnat around a centre object and then bursts it, checking both phases through positions
// and active flags. The gnat starts at (10, 2, 5) and the centre at (10, 0, 0), so the orbit has
// radius 5 at a constant height of 2. The burst is built as a child before the behaviour is added,
// and the one step at the end of SetUp runs before a test reads its start position.
class CirclingGnatTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        engine().SetFrameTime(0.02f);
        GameObject::Create("GnatTavikMiniGame")->transform()->SetPosition({10, 0, 0});
        gnat = GameObject::Create("CirclingGnat");
        gnat->transform()->SetPosition({10, 2, 5});
        auto* burst = GameObject::Create("Gnat Explosion", gnat->transform())->AddComponent<engine::ParticleSystem>();
        burst->main().playOnAwake = false;
        burst->main().loop = false;
        burst->main().duration = 0.5f;
        burst->main().startLifetime = 0.5f;
        circling = gnat->AddComponent<Level5GnatsInteraction>();
        Step();
    }
    Vector3 At() const { return gnat->transform()->position(); }

    GameObject* gnat = nullptr;
    Level5GnatsInteraction* circling = nullptr;
};

TEST_F(CirclingGnatTest, CirclesTheCentreAtTwentyDegreesASecondUntilHit) {
    const Vector3 start = At();
    Step(50);  // one second
    EXPECT_NEAR(glm::distance(At(), Vector3(10, 2, 0)), 5.f, 1e-3f);
    EXPECT_FLOAT_EQ(At().y, 2.f);
    // The angle is measured from the centre raised to the gnat's height, so both arms lie flat.
    // For unit vectors the dot product is the cosine, about 0.94 at 20 degrees.
    const float turned = glm::degrees(std::acos(glm::dot(glm::normalize(start - Vector3(10, 2, 0)),
                                                         glm::normalize(At() - Vector3(10, 2, 0)))));
    EXPECT_NEAR(turned, 20.f, 0.5f);

    circling->Active = false;
    const Vector3 hit = At();
    Step(20);
    EXPECT_EQ(At(), hit);
    EXPECT_TRUE(gnat->activeSelf());
}

TEST_F(CirclingGnatTest, BurstsOnceAndIsGoneWhenTheBurstEnds) {
    auto* burst = gnat->transform()->Find("Gnat Explosion")->gameObject()->GetComponent<engine::ParticleSystem>();
    circling->SetInactive();
    // A repeated call must leave the burst running.
    circling->SetInactive();
    EXPECT_TRUE(burst->isPlaying());
    // Five steps are 0.1 s, well inside the 0.5 s burst, so the gnat must still be there.
    Step(5);
    EXPECT_TRUE(gnat->activeSelf());
    ASSERT_TRUE(engine().RunUntil([&] { return !gnat->activeSelf(); }, 200));
    EXPECT_FALSE(burst->isPlaying());
}

}  // namespace
