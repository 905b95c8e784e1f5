#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.gameObject()->name());
    return out;
}

// The main camera looks down +Z at a rock, with a path tile between them and
// a gem far behind the rock.
class RaycastTest : public testing_support::EngineTest {
protected:
    RaycastTest() {
        LayerMask::SetLayerName(8, "path");
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition(Vector3(0, 1, -10));
        camera = cameraObject->AddComponent<Camera>();

        rock = Box("Rock", Vector3(0, 1, 0));
        pathTile = Box("PathTile", Vector3(0, 1, -3));
        pathTile->gameObject()->SetLayer(LayerMask::NameToLayer("path"));
        farGem = Box("FarGem", Vector3(0, 1, 15));
    }

    BoxCollider* Box(const char* name, const Vector3& at, const Vector3& size = Vector3(1)) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    // The game's "object under the pointer": up to 20 units, every layer but "path".
    std::string UnderPointer(const Vector3& worldPoint) {
        const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(worldPoint));
        RaycastHit hit;
        const int mask = ~LayerMask::GetMask({"path"});
        return Physics::Raycast(ray, hit, 20.f, mask) ? hit.gameObject()->name() : "";
    }

    Camera* camera;
    BoxCollider* rock;
    BoxCollider* pathTile;
    BoxCollider* farGem;
};

TEST_F(RaycastTest, PointerRayHitsTheObjectAtTheScreenPointPastTheMaskedLayerWithinItsLength) {
    EXPECT_EQ("Rock", UnderPointer(Vector3(0, 1, 0)));
    EXPECT_EQ("Rock", UnderPointer(Vector3(0.4f, 1.4f, 0)));
    EXPECT_EQ("", UnderPointer(Vector3(0.6f, 1, 0)));  // beside the rock
    // The gem lies on the pointer ray beyond 20 units.
    rock->SetEnabled(false);
    EXPECT_EQ("", UnderPointer(Vector3(0, 1, 0)));
    farGem->SetSize(Vector3(1, 1, 40));  // its front face now within 20 units
    EXPECT_EQ("FarGem", UnderPointer(Vector3(0, 1, 0)));
    // An object only on the path layer is never found.
    farGem->SetEnabled(false);
    pathTile->SetSize(Vector3(3, 3, 1));
    EXPECT_EQ("", UnderPointer(Vector3(0, 1, -3)));

    // Unmasked, the path tile is the first thing on the ray.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3(0, 1, -10), Vector3(0, 0, 1)), hit));
    EXPECT_EQ("PathTile", hit.gameObject()->name());
    EXPECT_FLOAT_EQ(6.5f, hit.distance);
    EXPECT_EQ(Vector3(0, 1, -3.5f), hit.point);
    EXPECT_EQ(Vector3(0, 0, -1), hit.normal);
}

TEST_F(RaycastTest, RaycastAllGivesEveryColliderOnceNearestFirst) {
    Box("RockTwin", Vector3(0, 1, 0), Vector3(2, 2, 1));  // same front face as the rock, made later
    const Ray ray(Vector3(0, 1, -10), Vector3(0, 0, 1));
    EXPECT_EQ((std::vector<std::string>{"PathTile", "Rock", "RockTwin", "FarGem"}),
              Names(Physics::RaycastAll(ray)));
    EXPECT_EQ((std::vector<std::string>{"PathTile", "Rock", "RockTwin"}),
              Names(Physics::RaycastAll(ray, 20.f)));
    EXPECT_EQ((std::vector<std::string>{"Rock", "RockTwin"}),
              Names(Physics::RaycastAll(ray, 20.f, ~LayerMask::GetMask({"path"}))));
    EXPECT_TRUE(Physics::RaycastAll(ray, -1.f).empty());
    // Round shapes off the ray are missed by an unlimited ray too.
    GameObject::Create("BallAside")->AddComponent<SphereCollider>()->transform()->SetPosition(Vector3(5, 1, 0));
    GameObject::Create("PillarAside")->AddComponent<CapsuleCollider>()->transform()->SetPosition(Vector3(-5, 1, 0));
    EXPECT_EQ((std::vector<std::string>{"PathTile", "Rock", "RockTwin", "FarGem"}),
              Names(Physics::RaycastAll(ray)));
    EXPECT_TRUE(Physics::RaycastAll(Ray(Vector3(0, 1, 0), Vector3(0, 0, 1)), 10.f).empty())
        << "a ray from inside the rock finds nothing up to 10 units";
}

TEST_F(RaycastTest, TriggersCountUnlessTheQueryOrTheSettingSaysNot) {
    GameObject* zone = GameObject::Create("TalkZone");
    zone->transform()->SetPosition(Vector3(0, 1, -6));
    auto* sphere = zone->AddComponent<SphereCollider>();
    sphere->SetTrigger(true);
    const Ray ray(Vector3(0, 1, -10), Vector3(0, 0, 1));

    auto first = [&](QueryTriggers q) {
        RaycastHit hit;
        return Physics::Raycast(ray, hit, Physics::kInfinity, LayerMask::kDefaultRaycastLayers, q)
                   ? hit.gameObject()->name()
                   : "";
    };
    EXPECT_EQ("TalkZone", first(QueryTriggers::UseGlobal));
    EXPECT_EQ("PathTile", first(QueryTriggers::Ignore));
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ("PathTile", first(QueryTriggers::UseGlobal));
    EXPECT_EQ("TalkZone", first(QueryTriggers::Collide));
}

TEST_F(RaycastTest, OnlyLiveCollidersOnRaycastLayersAreHit) {
    const Ray ray(Vector3(0, 1, -10), Vector3(0, 0, 1));
    pathTile->gameObject()->SetActive(false);
    rock->gameObject()->SetLayer(LayerMask::kIgnoreRaycastLayer);
    EXPECT_EQ(std::vector<std::string>{"FarGem"}, Names(Physics::RaycastAll(ray)));
    EXPECT_EQ((std::vector<std::string>{"Rock", "FarGem"}),
              Names(Physics::RaycastAll(ray, Physics::kInfinity, LayerMask::kAllLayers)));

    // A kept hit reads as empty once its collider is gone.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    Destroy(farGem->gameObject());
    Step();
    EXPECT_EQ(nullptr, hit.collider());
    EXPECT_EQ(nullptr, hit.gameObject());
}

}  // namespace
}  // namespace engine
