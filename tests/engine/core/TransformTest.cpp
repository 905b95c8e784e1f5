/*
 * Checks how transforms combine positions and rotations through their parents, and how children
 * are found and ordered. The results pass through float trigonometry, so vectors are compared with
 * a tolerance, while hierarchy links are compared as exact pointers. The tests need no Step: a
 * changed pose or parent shows in the next read.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Compares by component, so a failure names the axis that is off.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class Transforms : public testing_support::EngineTest {};

TEST_F(Transforms, WorldPoseComposesThroughParentsAndSurvivesReparenting) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetEulerAngles({0, 90, 0});
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->transform()->SetLocalPosition({0, 0, 1});
    ExpectNear(child->transform()->position(), {11, 0, 0});  // +Z turned 90 degrees is +X
    ExpectNear(child->transform()->forward(), {1, 0, 0});

    child->transform()->SetParent(nullptr);  // keeps the world pose
    ExpectNear(child->transform()->position(), {11, 0, 0});
    // Detaching turned the world position (11, 0, 0) into the local one. With false that local
    // value is kept under the parent, so the child moves in the world.
    child->transform()->SetParent(parent->transform(), false);  // keeps the local pose
    ExpectNear(child->transform()->localPosition(), {11, 0, 0});
}

// Angles come back within 0 to 360, so 350 must return as 350 and not as -10.
TEST_F(Transforms, EulerAnglesRoundTripInTheGameConvention) {
    for (Vector3 e : {Vector3(0, 0, 0), Vector3(30, 45, 60), Vector3(350, 10, 0), Vector3(0, 270, 15)}) {
        ExpectNear(math::EulerAngles(math::Euler(e)), e);
    }
    ExpectNear(math::LookRotation({1, 0, 0}) * math::kForward, {1, 0, 0});
}

// L1GUI is created before L2GUI; moving L2GUI to the front pushes L1GUI from index 0 to 1. The
// root of Panel is found two levels up.
TEST_F(Transforms, ChildrenByNameAndPathInSiblingOrder) {
    GameObject* gui = GameObject::Create("GUI");
    GameObject* l1 = GameObject::Create("L1GUI", gui->transform());
    GameObject* panel = GameObject::Create("Panel", l1->transform());
    GameObject* l2 = GameObject::Create("L2GUI", gui->transform());
    EXPECT_EQ(gui->transform()->Find("L1GUI/Panel"), panel->transform());
    EXPECT_EQ(gui->transform()->Find("L1GUI/Nope"), nullptr);
    l2->transform()->SetAsFirstSibling();
    EXPECT_EQ(gui->transform()->GetChild(0), l2->transform());
    EXPECT_EQ(l1->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(panel->transform()->root(), gui->transform());
}

}  // namespace
