/*
 * Lets the player take a Tavik in hand by clicking it from close by. The click marks the Tavik as
 * being taken; the per-frame update then plays the player's "take" clip and counts time until the
 * Tavik is grabbed. The flags carry the state between the two: interacting starts the count,
 * grabbed ends it, and interacted holds it off.
 */
#include "game/exercises/L4Tavik.h"

#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/state/Global.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(L4Tavik);

namespace {

// The grab is the first second of the player's "take".
constexpr float kGrabSeconds = 1.f;

}  // namespace

// The radius is inclusive, and with no player the answer is false, so pointing and clicking do
// nothing.
bool L4Tavik::PlayerNear() const {
    const engine::GameObject* player = Global::GetPlayer();
    return player && glm::distance(player->transform()->position(), transform()->position()) <=
                         m_bTavikInteractionRadius;
}

void L4Tavik::OnMouseOver() {
    if (PlayerNear() && !m_bGrabbed) world::SetPointerImage(MouseOverTexture);
}

void L4Tavik::OnMouseExit() {
    world::SetPointerImage(MouseOriTexture);
}

void L4Tavik::OnMouseDown() {
    // Further clicks during the take are dropped.
    if (!PlayerNear() || m_bGrabbed || m_bTavikIsInteracting) return;
    m_bTavikIsInteracting = true;
    if (engine::GameObject* player = Global::GetPlayer())
        world::FaceLevel(*player, transform()->position());
    // Out of the pointer's way while it rides in the player's hand.
    if (auto* sphere = GetComponent<engine::SphereCollider>()) engine::Destroy(sphere);
}

void L4Tavik::Update() {
    if (!m_bTavikIsInteracting || m_bGrabbed || m_bTavikInteracted) return;
    engine::GameObject* player = Global::GetPlayer();
    auto* clips = player ? player->GetComponent<engine::Animation>() : nullptr;
    if (clips && !clips->IsPlaying("take")) {
        world::SetPlayerMovement(false, "L4Tavik");
        clips->Play("take");
    }
    // The count does not depend on the clip, so the grab completes even without a player
    // animation.
    m_fTime += engine::Time::deltaTime();
    if (m_fTime >= kGrabSeconds) m_bGrabbed = true;
}
