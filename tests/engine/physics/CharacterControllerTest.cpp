#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsHandlers.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// Records the hits reported to the moving object, as the player controller
// reads them.
class HitLog : public Component, public ControllerHitHandler {
public:
    void OnControllerColliderHit(const ControllerColliderHit& hit) override {
        hits.push_back({hit.gameObject()->name(), hit.normal, hit.point});
    }
    struct Entry {
        std::string object;
        Vector3 normal, point;
    };
    std::vector<Entry> hits;
};

// A floor with its top at y = 0 and the player standing on it: a capsule of
// height 2 and radius 0.5 whose sole is at the object's position.
class CharacterControllerTest : public testing_support::EngineTest {
protected:
    CharacterControllerTest() {
        Block("Floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
        player = GameObject::Create("Boy");
        controller = player->AddComponent<CharacterController>();
        controller->SetCenter(Vector3(0, 1, 0));
        hitLog = player->AddComponent<HitLog>();
        Settle();
    }

    BoxCollider* Block(const char* name, const Vector3& center, const Vector3& size,
                       const Quaternion& rotation = Quaternion(1, 0, 0, 0)) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(center);
        go->transform()->SetRotation(rotation);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    // Gravity's press, so that the controller starts grounded.
    void Settle() { controller->Move(Vector3(0, -0.05f, 0)); }

    // Walks like the player controller: a step forward and gravity's press.
    CollisionFlags Walk(const Vector3& step, int times) {
        CollisionFlags all = CollisionFlags::None;
        for (int i = 0; i < times; ++i) {
            hitLog->hits.clear();
            all = all | controller->Move(step + Vector3(0, -0.1f, 0));
        }
        return all;
    }

    Vector3 position() const { return player->transform()->position(); }

    GameObject* player;
    CharacterController* controller;
    HitLog* hitLog;
};

TEST_F(CharacterControllerTest, StandsOnTheFloorAsGrounded) {
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_EQ(CollisionFlags::Below, controller->collisionFlags());
    EXPECT_NEAR(0.f, position().y, 1e-4f);
    ASSERT_EQ(1u, hitLog->hits.size());
    EXPECT_EQ("Floor", hitLog->hits[0].object);
    EXPECT_NEAR(1.f, hitLog->hits[0].normal.y, 1e-4f);
    EXPECT_NEAR(0.f, hitLog->hits[0].point.y, 1e-4f);

    // A move with no downward part leaves it off the ground.
    controller->Move(Vector3(0.1f, 0, 0));
    EXPECT_FALSE(controller->isGrounded());
    // A long fall lands on the floor in one move, without passing through it.
    player->transform()->SetPosition(Vector3(0, 30, 0));
    controller->Move(Vector3(0, -100, 0));
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(0.f, position().y, 1e-4f);
}

TEST_F(CharacterControllerTest, WalkingIntoAWallSlidesAlongItAndReportsSides) {
    Block("Wall", Vector3(2.5f, 1.5f, 0), Vector3(1, 3, 20));  // its face at x = 2
    const CollisionFlags last = Walk(Vector3(0.1f, 0, 0.05f), 40);

    EXPECT_TRUE(HasFlag(last, CollisionFlags::Sides));
    EXPECT_TRUE(HasFlag(controller->collisionFlags(), CollisionFlags::Sides));
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(1.5f, position().x, 1e-3f);  // the capsule's side against the face
    EXPECT_NEAR(2.f, position().z, 1e-3f);   // the sideways part of every step kept
    EXPECT_NEAR(0.f, position().y, 1e-3f);
    // The wall first, the floor it comes back down on last.
    ASSERT_EQ(2u, hitLog->hits.size());
    EXPECT_EQ("Wall", hitLog->hits[0].object);
    EXPECT_NEAR(-1.f, hitLog->hits[0].normal.x, 1e-4f);
    EXPECT_NEAR(2.f, hitLog->hits[0].point.x, 1e-3f);
    EXPECT_EQ("Floor", hitLog->hits[1].object);
}

TEST_F(CharacterControllerTest, ClimbsAStepNoHigherThanTheStepOffset) {
    struct Case {
        float stepHeight;
        bool climbed;
    };
    for (const Case c :
         {Case{0.1f, true}, Case{0.25f, true}, Case{0.3f, true}, Case{0.6f, false}}) {
        player->transform()->SetPosition(Vector3(0, 0, 0));
        Settle();
        BoxCollider* step =
            Block("Step", Vector3(3, c.stepHeight / 2, 0), Vector3(2, c.stepHeight, 4));
        Walk(Vector3(0.1f, 0, 0), 30);
        if (c.climbed) {
            EXPECT_NEAR(3.f, position().x, 1e-3f) << c.stepHeight;
            EXPECT_NEAR(c.stepHeight, position().y, 1e-3f) << c.stepHeight;
            EXPECT_TRUE(controller->isGrounded()) << c.stepHeight;
        } else {
            EXPECT_NEAR(1.5f, position().x, 1e-2f) << c.stepHeight;
            EXPECT_NEAR(0.f, position().y, 1e-3f) << c.stepHeight;
        }
        DestroyImmediate(step->gameObject());
    }
}

TEST_F(CharacterControllerTest, WalksUpRampsWithinTheSlopeLimitOnly) {
    for (const float degrees : {30.f, 60.f}) {
        player->transform()->SetPosition(Vector3(0, 0, 0));
        Settle();
        // A slab tilted about Z, rising toward +X from x = 1 at floor level.
        const Quaternion tilt = math::Euler(0, 0, degrees);
        const Vector3 foot = Vector3(1, 0, 0) - tilt * Vector3(-4, 0.5f, 0);
        BoxCollider* ramp = Block("Ramp", foot, Vector3(8, 1, 4), tilt);
        Walk(Vector3(0.1f, 0, 0), 40);
        if (degrees < controller->slopeLimit()) {
            EXPECT_GT(position().y, 1.f) << degrees;
            EXPECT_TRUE(controller->isGrounded()) << degrees;
        } else {
            EXPECT_LT(position().y, 0.5f) << degrees;
        }
        DestroyImmediate(ramp->gameObject());
    }
}

TEST_F(CharacterControllerTest, ACeilingStopsAnUpwardMove) {
    Block("Ceiling", Vector3(0, 3, 0), Vector3(10, 1, 10));  // its underside at 2.5
    const CollisionFlags flags = controller->Move(Vector3(0, 2, 0));
    EXPECT_EQ(CollisionFlags::Above, flags);
    EXPECT_NEAR(0.5f, position().y, 1e-3f);
    EXPECT_FALSE(controller->isGrounded());
}

TEST_F(CharacterControllerTest, IgnoresTriggersItsOwnCollidersAndStaysPutWhenOff) {
    Block("Zone", Vector3(1.5f, 1, 0), Vector3(1, 2, 2))->SetTrigger(true);
    GameObject* staff = GameObject::Create("Staff", player->transform());
    staff->AddComponent<SphereCollider>()->SetCenter(Vector3(0.6f, 1, 0));
    Walk(Vector3(0.1f, 0, 0), 20);
    EXPECT_NEAR(2.f, position().x, 1e-3f);

    controller->SetEnabled(false);
    EXPECT_EQ(CollisionFlags::None, controller->Move(Vector3(1, 0, 0)));
    EXPECT_NEAR(2.f, position().x, 1e-3f);
    EXPECT_TRUE(
        m_log.Contains("<CharacterController>: Move called on the inactive controller of 'Boy'"));
}

}  // namespace
}  // namespace engine
