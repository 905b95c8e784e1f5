#include "content/scenes/LevelBasics.h"

#include <string>
#include <vector>

#include "content/scenes/AvatarModels.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraRigDriver.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/state/CheckContolActive.h"
#include "game/state/RemoveDuplicateObjects.h"
#include "game/state/levelSaveOnLoad.h"
#include "game/state/savingIcon.h"
#include "game/world/CameraMovement.h"
#include "game/world/PlayerMovement.h"

namespace {

// The clips the player's bodies play on the road: walking, the rides, taking
// and placing the gem, and the one-shot ones that stop by themselves.
void RegisterBodyClips() {
    using engine::WrapMode;
    const std::vector<engine::AnimationClip> clips{
        {"idle", 2.f, WrapMode::Loop}, {"walk", 1.f, WrapMode::Loop},
        {"run", 0.7f, WrapMode::Loop}, {"jump", 0.9f, WrapMode::Once},
        {"ride", 1.f, WrapMode::Loop}, {"take", 1.2f, WrapMode::Once},
        {"wave", 1.5f, WrapMode::Once}};
    engine::AnimationLibrary::RegisterModel("Boy", clips);
    engine::AnimationLibrary::RegisterModel("Girl", clips);
}

// The camera that follows the player, turned by the camera axes.
engine::FreeLookCamera* MakeFollowCamera(const engine::Vector3& at) {
    auto* rig = engine::GameObject::Create("FreeLookCameraRig")->AddComponent<engine::FreeLookCamera>();
    rig->xAxis.inputAxisName = "CameraX";
    rig->yAxis.inputAxisName = "CameraY";
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition(at + engine::Vector3(0, 1.5f, -3.5f));
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<engine::CameraRigDriver>();
    auto* follow = camera->AddComponent<CameraMovement>();
    follow->keyboardAndMouseCamera = rig;
    follow->m_bFollow = true;
    return rig;
}

}  // namespace

void MakePlayerBodies(const engine::Vector3& at) {
    RegisterBodyClips();
    engine::FreeLookCamera* rig = MakeFollowCamera(at);
    // The ground the player stands on where the scene has none of its own.
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetPosition(at + engine::Vector3(0, -0.5f, 0));
    ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
    for (const char* name : {"Boy", "Girl"}) {
        engine::GameObject* body = engine::GameObject::Create(name);
        body->transform()->SetPosition(at);
        auto* controller = body->AddComponent<engine::CharacterController>();
        controller->SetHeight(2.f);
        controller->SetRadius(0.5f);
        controller->SetCenter({0, 1, 0});
        avatar_models::BuildBodyModel(*body, name == std::string("Boy") ? "boy" : "girl", true);
        body->AddComponent<engine::Animation>()->SetModel(name);
        body->AddComponent<PlayerMovement>()->keyboardAndMouseCamera = rig;
    }
}

void MakeLevelServices(bool withTouchControls) {
    engine::GameObject* services = engine::GameObject::Create("LevelServices");
    services->AddComponent<levelSaveOnLoad>();
    services->AddComponent<RemoveDuplicateObjects>();
    services->AddComponent<savingIcon>();
    if (withTouchControls) services->AddComponent<CheckContolActive>();
    engine::GameObject::Create("loadingIcon")->AddComponent<engine::MeshRenderer>();
}
