/*
 * Mounts the player on the parent object's LadderInteraction, which then does the climbing from
 * its own Update. The trigger handlers keep closeEnough, and both the tap and the hover image
 * depend on it. Mounting sets the ladder's tracked height and the player's position from the same
 * foot point, so that they start in step.
 */
#include "game/world/LadderTrigger.h"

#include "engine/anim/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/state/Global.h"
#include "game/world/LadderInteraction.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(LadderTrigger);

namespace {
// The player hangs this far before the rungs, along the world x axis.
constexpr float kHangOffsetX = -0.5f;
}  // namespace

void LadderTrigger::OnTriggerStay(engine::Collider& /*other*/) {
    closeEnough = true;
}

void LadderTrigger::OnTriggerExit(engine::Collider& /*other*/) {
    closeEnough = false;
}

void LadderTrigger::OnMouseDown() {
    engine::Transform* parent = transform()->parent();
    auto* ladder = parent ? parent->gameObject()->GetComponent<LadderInteraction>() : nullptr;
    engine::GameObject* player = Global::GetPlayer();
    // A tap while already on the ladder must do nothing, or it would throw the player back to the
    // foot.
    if (!closeEnough || !ladder || ladder->m_bOnThisLadder || !player) return;

    const engine::Vector3 foot = transform()->position();
    ladder->fPlayerPositionOnLadder = foot.y;
    ladder->m_bOnThisLadder = true;
    // With the foot at x 10 the player hangs at x 9.5, at the foot's height.
    player->transform()->SetPosition(foot + engine::Vector3(kHangOffsetX, 0, 0));
    world::FaceLevel(*player, foot);
    world::SetPlayerMovement(false, "LadderTrigger");
    if (auto* animation = player->GetComponent<engine::Animation>()) {
        animation->Play("climb");
        animation->SetEnabled(true);
    }
    Global::CameraSnapBackToPlayer();
}

void LadderTrigger::OnMouseOver() {
    if (closeEnough) world::SetPointerImage(MouseOverTexture);
}

void LadderTrigger::OnMouseExit() {
    world::SetPointerImage(MouseOriTexture);
}
