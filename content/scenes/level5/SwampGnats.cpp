#include "content/scenes/level5/SwampGnats.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "content/scenes/ScenePieces.h"
#include "content/scenes/level5/SwampLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gui/GuiSkin.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/exercises/Level5GnatsInteraction.h"
#include "game/levels/Lv5GnatTavikGame.h"
#include "game/levels/levelscript/LevelFiveScript.h"
#include "game/world/L5ProgressTrigger.h"
#include "game/world/ObjectMovement.h"

namespace level5 {

using engine::GameObject;
using engine::Vector3;
using namespace scene_pieces;

namespace {

// The wall across the way holds the player back until the circle is shot;
// the strip before it says so.
void MakeShutWay(GameObject& root) {
    GameObject* door = Marker(root, "35120", "swampdoor", kDoor);
    Mover(*door, {0, 3, 0});
    Place("ProgressWall", kWall)->AddComponent<engine::BoxCollider>()->SetSize({12, 3, 0.5f});
    GameObject* strip = Zone("ProgressTrigger", kTurnBack, {12, 2, 2});
    auto* turnBack = strip->AddComponent<L5ProgressTrigger>();
    turnBack->m_skin = engine::GuiSkin::Create("SwampSkin");
    turnBack->m_skin->AddCustomStyle(engine::GuiStyle("NormalSizeDilogBox"));
}

}  // namespace

void MakeSwampGnats(GameObject& root) {
    root.AddComponent<LevelFiveScript>();
    Marker(root, "35036", "gemplace", kGem);
    Place("Conversation", kDoor + Vector3(0, 1.5f, -0.5f))
        ->AddComponent<engine::MeshRenderer>()
        ->SetMaterial(std::make_shared<engine::Material>("ConversationText"));

    GameObject* circle = Place("GnatTavikMiniGame", kGnatCircle);
    auto* game = circle->AddComponent<Lv5GnatTavikGame>();
    game->Trigger = Place("GnatCircleTrigger", kGnatTrigger);
    game->CameraID = "35050";
    // From above and behind the trigger spot, so that no gnat of the ring
    // hides another.
    CameraView(root, "35050", kGnatTrigger + Vector3(1, 6, -4), kGnatCircle);
    for (int n = 0; n < kGnats; ++n) {
        const float angle = 2.f * std::numbers::pi_v<float> * static_cast<float>(n) / kGnats;
        const Vector3 at = kGnatCircle + Vector3(3.f * std::cos(angle), 0, 3.f * std::sin(angle));
        GameObject* gnat = Place("Gnat", at, circle->transform());
        gnat->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        gnat->AddComponent<Level5GnatsInteraction>();
        Place("Gnat Explosion", at, gnat->transform())->AddComponent<engine::ParticleSystem>();
        // Shot gnats drop in a row on the bank behind the circle.
        game->GnatEndPosition.emplace_back(Place("GnatEndSpot" + std::to_string(n + 1),
                                                 kGnatCircle + Vector3(-1.5f + static_cast<float>(n), -2.7f, 5)));
    }
    Place("GnatCircleMist", kGnatCircle, circle->transform());

    MakeShutWay(root);

    // Once the door is open the guard walks off through it.
    if (GameObject* guard = GameObject::Find("Swampguy"); guard && !guard->GetComponent<ObjectMovement>())
        Mover(*guard, {-6, 0, 9});
}

}  // namespace level5
