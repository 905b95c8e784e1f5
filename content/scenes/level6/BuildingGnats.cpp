#include "content/scenes/level6/BuildingGnats.h"

#include <string>

#include "content/scenes/ScenePieces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/exercises/LevelSixInBuildingMiniGame.h"
#include "game/world/ObjectMovement.h"

using engine::GameObject;
using engine::Vector3;
using namespace scene_pieces;

void MakeBuildingGnats(GameObject& root) {
    // The stand faces the chest across the hall; the gnats wait above the
    // chest, in front of the player, and within a tap's reach.
    const Vector3 stand{0, 0, 96};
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

    // What the game opens when it ends (points "36019" and "36012_"): the
    // chest beyond the gnats and the left gate behind it; the root script
    // opens both gates once the gem is taken.
    Mover(*Marker(root, "36019", "chestlid", stand + Vector3(0, 1, 14)), {0, 0.6f, 0});
    Marker(root, "GrabGemPos", "grabgem", stand + Vector3(0, 0, 12));
    Mover(*Marker(root, "36012", "templegateleft", stand + Vector3(-1, 1.5f, 17)), {-2, 0, 0});
    Mover(*Marker(root, "36011", "templegateright", stand + Vector3(1, 1.5f, 17)), {2, 0, 0});
    if (GameObject* gem = GameObject::Find("Gem6")) {
        gem->transform()->SetPosition(stand + Vector3(0, 0.5f, 14));
        if (!gem->GetComponent<ObjectMovement>()) Mover(*gem, {0, 1.5f, 0});
    }
    // The eagle waits beyond the gates, beside the player's view of the gem.
    if (GameObject* wait = GameObject::Find("EagleEndPos")) wait->transform()->SetPosition(stand + Vector3(4, 0.5f, 20));
}
