/*
 * Lays the ground, has the player built on it and creates the scene's state services, through two
 * calls that share no data.
 */
#include "content/scenes/LevelBasics.h"

#include <string>

#include "content/scenes/PlayerRig.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/state/CheckContolActive.h"
#include "game/state/RemoveDuplicateObjects.h"
#include "game/state/levelSaveOnLoad.h"
#include "game/state/savingIcon.h"

void MakePlayerBodies(const engine::Vector3& at) {
    // The scenes have no terrain here: a wide flat ground carries the player.
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    // The box is one unit thick and centred half a unit down, so its top lies at at.y: for 0 it
    // spans -1 to 0.
    ground->transform()->SetPosition({at.x, at.y - 0.5f, at.z});
    ground->AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
    player_rig::BuildPlayer(at);
}

void MakeLevelServices(bool withTouchControls) {
    engine::GameObject* services = engine::GameObject::Create("LevelServices");
    services->AddComponent<levelSaveOnLoad>();
    services->AddComponent<RemoveDuplicateObjects>();
    services->AddComponent<savingIcon>();
    // The hub passes false and gets neither the controls nor CheckContolActive.
    if (withTouchControls) {
        player_rig::BuildTouchControls();
        services->AddComponent<CheckContolActive>();
    }
    engine::GameObject::Create("loadingIcon")->AddComponent<engine::MeshRenderer>();
}
