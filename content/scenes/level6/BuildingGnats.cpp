#include "content/scenes/level6/BuildingGnats.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/exercises/LevelSixInBuildingMiniGame.h"
#include "game/world/ObjectMovement.h"

namespace {

using engine::GameObject;
using engine::Vector3;

GameObject* Prop(GameObject& root, const std::string& name, const Vector3& at, const Vector3& move) {
    GameObject* prop = GameObject::Create(name, root.transform());
    prop->transform()->SetPosition(at);
    auto* mover = prop->AddComponent<ObjectMovement>();
    mover->bPosition = true;
    mover->m_vMovement = move;
    return prop;
}

}  // namespace

void MakeBuildingGnats(GameObject& root) {
    const Vector3 stand{70, 0, 20};
    // The inner door the player faces, which opens, and the stair that lowers.
    Prop(root, "_[id]36019_innerdoor", stand + Vector3(0, 0, 14), {0, 3, 0});
    Prop(root, "_[id]36012_stair", stand + Vector3(6, 0, 10), {0, -2, 0});

    GameObject* game = GameObject::Create("InBuildingMiniGame", root.transform());
    game->transform()->SetPosition(stand);
    game->SetActive(false);
    auto* area = game->AddComponent<engine::BoxCollider>();
    area->SetTrigger(true);
    area->SetSize({4, 3, 4});
    auto* play = game->AddComponent<LevelSixInBuildingMiniGame>();
    play->DefeatedFlyUp = 3.f;
    const Vector3 bases[] = {{-4, 3, 9}, {-1.5f, 4, 11}, {1.5f, 4, 11}, {4, 3, 9}};
    for (std::size_t i = 0; i < std::size(bases); ++i) {
        GameObject* gnat = GameObject::Create("BuildingGnat" + std::to_string(i + 1), root.transform());
        gnat->transform()->SetPosition(stand + bases[i]);
        gnat->AddComponent<engine::SphereCollider>()->SetRadius(0.8f);
        play->Gnats.push_back(gnat);
    }
    game->SetActive(true);
}
