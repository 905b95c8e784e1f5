#include "content/scenes/LevelBasics.h"

#include <string>

#include "content/scenes/AvatarModels.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Renderer.h"
#include "game/state/CheckContolActive.h"
#include "game/state/RemoveDuplicateObjects.h"
#include "game/state/levelSaveOnLoad.h"
#include "game/state/savingIcon.h"

void MakePlayerBodies(const engine::Vector3& at) {
    for (const char* name : {"Boy", "Girl"}) {
        engine::GameObject* body = engine::GameObject::Create(name);
        body->transform()->SetPosition(at);
        auto* controller = body->AddComponent<engine::CharacterController>();
        controller->SetHeight(2.f);
        controller->SetRadius(0.5f);
        controller->SetCenter({0, 1, 0});
        avatar_models::BuildBodyModel(*body, name == std::string("Boy") ? "boy" : "girl", true);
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
