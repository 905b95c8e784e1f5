#include "content/scenes/level6/BuildingGnats.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/exercises/LevelSixInBuildingMiniGame.h"

using engine::GameObject;
using engine::Vector3;

void MakeBuildingGnats(GameObject& root) {
    const Vector3 stand{70, 0, 20};
    // What the game opens when it ends (points "36019" and "36012_") is the
    // temple's chest lid and left gate, made with the level's doors; the
    // level's script waits for this game by its name.
    GameObject* game = GameObject::Create("L6GnatGame", root.transform());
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
