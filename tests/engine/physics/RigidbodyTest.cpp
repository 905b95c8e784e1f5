/*
 * Checks that a body moves with the fixed physics step rather than with the frame, and how force,
 * mass, gravity and the kinematic setting act on it. Each test sets the frame time first, because
 * that decides how many physics steps one Step() runs.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class RigidbodyTest : public testing_support::EngineTest {
protected:
    RigidbodyTest() {
        leaf = GameObject::Create("Leaf0(Clone)");
        leaf->transform()->SetPosition(Vector3(0, 12, 0));
        body = leaf->AddComponent<Rigidbody>();
        Physics::SetGravity(Vector3(0, -10, 0));
    }
    GameObject* leaf;
    Rigidbody* body;
};

TEST_F(RigidbodyTest, MovesOnlyInPhysicsStepsZeroOrMorePerFrame) {
    // Frames of 0.03 s with steps of 0.02 s: 1, 2, 1, 2 ... steps.
    engine().SetFrameTime(0.03f);
    // Unused time carries over: 0.03 s gives one step and leaves 0.01 s, which with the next 0.03
    // s makes two.
    const int expectedSteps[] = {1, 2, 1, 2};
    int steps = 0;
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        steps += expectedSteps[frame];
        EXPECT_NEAR(-10.f * 0.02f * steps, body->velocity().y, 1e-4f) << frame;
    }
    // A frame shorter than a step may have none.
    engine().SetFrameTime(0.005f);
    const float before = body->velocity().y;
    Step();
    EXPECT_FLOAT_EQ(before, body->velocity().y);
}

TEST_F(RigidbodyTest, ForcesAreUsedUpByOneStepAndKinematicBodiesStay) {
    engine().SetFrameTime(0.02f);
    body->SetUseGravity(false);
    body->SetMass(2);
    body->AddForce(Vector3(10, 0, 0));
    Step();
    EXPECT_NEAR(0.1f, body->velocity().x, 1e-5f);  // 10 / 2 x 0.02
    EXPECT_NEAR(0.002f, leaf->transform()->position().x, 1e-6f);
    // No force is added again, so the speed holds at 0.1 and x grows by another 0.1 x 0.02 =
    // 0.002.
    Step();
    EXPECT_NEAR(0.1f, body->velocity().x, 1e-5f);
    EXPECT_NEAR(0.004f, leaf->transform()->position().x, 1e-6f);

    body->SetIsKinematic(true);
    body->SetUseGravity(true);
    // Had the old speed still applied, five steps would have taken x to 0.014.
    Step(5);
    EXPECT_NEAR(0.004f, leaf->transform()->position().x, 1e-6f);
    EXPECT_FLOAT_EQ(12.f, leaf->transform()->position().y);
}

}  // namespace
}  // namespace engine
