/*
 * Builds both avatars' bodies on the same spot, each with a controller and its model.
 */
#include "content/scenes/PlayerBodies.h"

#include "content/scenes/AvatarModels.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"

void MakePlayerBodies(const engine::Vector3& at) {
    for (const char* name : {"Boy", "Girl"}) {
        engine::GameObject* body = engine::GameObject::Create(name);
        body->transform()->SetPosition(at);
        auto* controller = body->AddComponent<engine::CharacterController>();
        controller->SetHeight(2.f);
        controller->SetRadius(0.5f);
        // Half the height of 2, so the capsule's bottom sits at the body's origin.
        controller->SetCenter({0, 1, 0});
        // The std::string makes == compare the text, not two pointers.
        avatar_models::BuildBodyModel(*body, name == std::string("Boy") ? "boy" : "girl", true);
    }
}
