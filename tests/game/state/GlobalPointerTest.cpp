/*
 * Checks Global's pointer queries, which report the objects lying under the mouse or a touch. Each
 * test lines boxes up along the z axis in front of a camera, steps a frame and calls the static
 * queries; no Global component is needed for them.
 */
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "game/state/Global.h"
#include "support/EngineFixture.h"

namespace {

class GlobalPointerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        engine::LayerMask::SetLayerName(9, "path");
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        // The pointer at the middle of the screen: the ray runs straight ahead.
        engine::InputDriver::MoveMouse({512, 384});
    }
    // Boxes differ only in depth and layer, so a query's answer depends on those two alone.
    engine::GameObject* Box(const std::string& name, float z, int layer = 0) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->transform()->SetPosition({0, 0, z});
        o->SetLayer(layer);
        o->AddComponent<engine::BoxCollider>();
        return o;
    }
};

TEST_F(GlobalPointerTest, FirstHitAlongTheRayIgnoringPathAndBeyondReach) {
    // The tile at 3 is nearest but sits on the path layer, so the chest at 8 is the first hit. The
    // wall at 15 is still within reach and the rock at 30 is not.
    Box("PathTile", 3, 9);
    Box("Chest", 8);
    Box("Wall", 15);
    Box("FarRock", 30);
    Step();
    EXPECT_EQ(Global::GetMousePosToObj(), "Chest");
    EXPECT_EQ(Global::GetMouseToObject()->name(), "Chest");
    EXPECT_EQ(Global::GetMousePosToAllObj(), (std::vector<std::string>{"Chest", "Wall"}));
}

TEST_F(GlobalPointerTest, NothingHitGivesEmptyResults) {
    Box("PathTile", 3, 9);
    Box("FarRock", 25);
    Step();
    EXPECT_EQ(Global::GetMousePosToObj(), "");
    EXPECT_EQ(Global::GetMouseToObject(), nullptr);
    EXPECT_TRUE(Global::GetMousePosToAllObj().empty());
}

TEST_F(GlobalPointerTest, ATouchAimsLikeTheMouse) {
    Box("Chest", 8);
    // The mouse goes to the corner so that only the touch can account for the hit.
    engine::InputDriver::MoveMouse({0, 0});
    engine::InputDriver::BeginTouch(1, {512, 384});
    Step();
    EXPECT_EQ(Global::GetMousePosToObj(), "Chest");
}

}  // namespace
