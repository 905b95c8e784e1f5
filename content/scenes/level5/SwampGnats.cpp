#include "content/scenes/level5/SwampGnats.h"

#include <memory>
#include <string>

#include "content/scenes/ScenePieces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/exercises/Level5GnatsInteraction.h"
#include "game/levels/Lv5GnatTavikGame.h"
#include "game/levels/levelscript/LevelFiveScript.h"
#include "game/world/ObjectMovement.h"

namespace level5 {

using engine::GameObject;
using engine::Vector3;
using namespace scene_pieces;

void MakeSwampGnats(GameObject& root) {
    root.AddComponent<LevelFiveScript>();
    Marker(root, "35036", "gemplace", {-10, 1, 10});
    GameObject* door = Marker(root, "35120", "swampdoor", {0, 1.5f, 12});
    Mover(*door, {0, 3, 0});
    Place("Conversation", {0, 3, 11})->AddComponent<engine::MeshRenderer>()->SetMaterial(
        std::make_shared<engine::Material>("ConversationText"));

    GameObject* circle = Place("GnatTavikMiniGame", {0, 2, -12});
    auto* game = circle->AddComponent<Lv5GnatTavikGame>();
    game->Trigger = Place("GnatCircleTrigger", {0, 0, -7});
    game->CameraID = "35050";
    CameraView(root, "35050", {0, 3, -4}, {0, 2, -10});
    for (int n = 0; n < kGnats; ++n) {
        GameObject* gnat = Place("Gnat", {-3.f + 2.f * static_cast<float>(n), 2, -10}, circle->transform());
        gnat->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
        gnat->AddComponent<Level5GnatsInteraction>();
        Place("Gnat Explosion", gnat->transform()->position(), gnat->transform())
            ->AddComponent<engine::ParticleSystem>();
        game->GnatEndPosition.emplace_back(Place("GnatEndSpot" + std::to_string(n + 1), {-6.f + static_cast<float>(n), 0.3f, -14}));
    }
    Place("GnatCircleMist", {0, 2, -12}, circle->transform());

    Place("ProgressWall", {0, 1.5f, 8})->AddComponent<engine::BoxCollider>()->SetSize({6, 3, 0.5f});
    Place("ProgressTrigger", {0, 1, 7});
    Place("5_barrels", {4, -1.5f, 14});

    // Once the door is open the guard walks off through it.
    if (GameObject* guard = GameObject::Find("Swampguy"); guard && !guard->GetComponent<ObjectMovement>())
        Mover(*guard, {0, 0, 8});
}

}  // namespace level5
