// A small level for trying out the player, the camera and the touch
// controls: a floor with walls, a step, a steep slope and a trigger volume,
// both player bodies, the camera rig and the touch-control canvas.
//
// Layout (y up, +z away from the start): the player starts at the origin
// facing +z; the far wall stands at z = 12, the step (0.3 high) lies at
// x = 6, the slope (60 degrees) rises toward -x from x = -6, and the
// trigger volume sits at z = -6.

#include <string>

#include "content/scenes/PlayerRig.h"
#include "content/scenes/WorldTestLevel.h"
#include "content/scenes/WorldTestLevelGnats.h"

#include "engine/camera/FreeLookCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/state/Global.h"

namespace {

using engine::GameObject;
using engine::Vector3;

void AddBoxCollider(GameObject& object, Vector3 size, bool trigger) {
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(trigger);
}

GameObject* Block(std::string name, Vector3 centre, Vector3 size, Vector3 euler = {0, 0, 0}) {
    GameObject* block = GameObject::Create(std::move(name));
    block->transform()->SetPosition(centre);
    block->transform()->SetRotation(engine::math::Euler(euler));
    AddBoxCollider(*block, size, false);
    return block;
}

void BuildGround() {
    Block(worldtest::kFloor, {0, -0.5f, 0}, {40, 1, 40});
    Block(worldtest::kFarWall, {0, 1.5f, 12.5f}, {40, 3, 1});
    Block("WallBack", {0, 1.5f, -20.5f}, {40, 3, 1});
    Block("WallLeft", {-20.5f, 1.5f, 0}, {1, 3, 40});
    Block("WallRight", {20.5f, 1.5f, 0}, {1, 3, 40});
    // Lower than the controller's step offset (0.3): climbed.
    Block(worldtest::kStep, {7, 0.125f, 0}, {2, 0.25f, 4});
    // Steeper than the controller's slope limit and too steep to stand on.
    Block(worldtest::kSlope, {-8, 0, 0}, {4, 0.5f, 6}, {0, 0, -65});
    GameObject* trigger = GameObject::Create(worldtest::kTrigger);
    trigger->transform()->SetPosition({0, 1, -6});
    AddBoxCollider(*trigger, {2, 2, 2}, true);
}

void BuildLevel() {
    BuildGround();
    engine::FreeLookCamera* rig = player_rig::BuildCameraRig();
    GameObject* boy = player_rig::BuildBody("Boy", {0, 0, 0}, rig);
    GameObject* girl = player_rig::BuildBody("Girl", {0, 0, 0}, rig);
    player_rig::AddStaff(*boy);
    player_rig::AddStaff(*girl);
    // Only the body the player chose takes part.
    const bool isGirl = Global::CurrentPlayerName == "Girl";
    (isGirl ? boy : girl)->SetActive(false);
    player_rig::BuildTouchControls();
    worldtest::BuildGnatSwarm();
    worldtest::BuildQuestionGnats();
    worldtest::BuildScriptedWorld();
    // The run's dialogue canvas, which a level finds already there.
    engine::Resources::Instantiate("DynamicUI/DialogueCanvas");
}

const bool s_registered = [] {
    engine::SceneRegistry::Register(worldtest::kSceneName, BuildLevel);
    return true;
}();

}  // namespace
