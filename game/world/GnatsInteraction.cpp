/*
 * Steps a gnat swarm through its list of actions by watching how near the player is to the current
 * trigger point. Start hands the flight's gnats and formation points to GnatsCombat; Update then
 * refreshes the hint and runs the check for the action at IndexOfAction. CheckMovement triggers
 * GnatsMovement and later calls NextAction, which enables the component for the following action;
 * CheckAttack freezes the player and starts the fight. The components are looked up on this same
 * object, and a step whose component is absent is skipped.
 */
#include "game/world/GnatsInteraction.h"

#include <cstddef>

#include "engine/anim/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/state/Global.h"
#include "game/world/GnatsCombat.h"
#include "game/world/GnatsMovement.h"
#include "game/world/PlayerEffect.h"
#include "game/world/PlayerMovement.h"

ENGINE_REGISTER_COMPONENT(GnatsInteraction);

namespace {

constexpr const char* kHintShoot = "Touche les Gnats pour les tirer s’ils t’attaquent.";
constexpr const char* kHintWellDone = "Bien joué";

// The fight turns the player away from the level 1 chest; where there is no
// chest the player keeps its heading.
void TurnPlayerForFight(engine::GameObject& player) {
    engine::GameObject* chest = engine::GameObject::Find("Level1_Chest");
    if (!chest) return;
    const engine::Vector3 from = player.transform()->position();
    const engine::Vector3 away = from - chest->transform()->position();
    const engine::Vector3 direction(away.x, from.y, away.z);
    player.transform()->SetRotation(engine::math::LookRotation(direction));
}

}  // namespace

void GnatsInteraction::Start() {
    distanceInteraction = 2.5f;
    if (Actions.size() != TriggerPoints.size())
        engine::Log::Error("Actions should match the trigger points!!!");
    auto* movement = GetComponent<GnatsMovement>();
    auto* combat = GetComponent<GnatsCombat>();
    // The fight uses the same gnats and formation points as the flight, so both lists need filling
    // only on GnatsMovement.
    if (movement && combat) {
        combat->Gnats = movement->Gnats;
        combat->CombatTargets = movement->BattleFormation;
    }
    Text = kHintShoot;
}

void GnatsInteraction::Update() {
    if (auto* combat = GetComponent<GnatsCombat>()) {
        if (combat->bAttackFirst) Text = kHintWellDone;
        if (combat->bSecondGnatAtacck) bActivated = false;
    }
    if (Actions.empty()) return;
    // The index is a public field, so it is checked on every frame. The negative test has to come
    // before the cast, which would turn -1 into a huge unsigned number.
    if (IndexOfAction < 0 || static_cast<std::size_t>(IndexOfAction) >= Actions.size()) return;
    switch (Actions[static_cast<std::size_t>(IndexOfAction)]) {
        case GnatsAction::MOVING:
            CheckMovement();
            break;
        case GnatsAction::CIRCLING:
            CheckAttack();
            break;
        case GnatsAction::MAX_ACTION:
            break;
    }
}

void GnatsInteraction::OnGUI() {
    if (bActivated && TextDisplayCanvas::instance) TextDisplayCanvas::instance->ShowTooltip(Text);
}

bool GnatsInteraction::PlayerNearTriggerPoint() const {
    engine::GameObject* player = Global::GetPlayer();
    const auto index = static_cast<std::size_t>(IndexOfAction);
    // With fewer points than actions the point is null and the player counts as not near, so such
    // an action is not triggered.
    engine::GameObject* point = index < TriggerPoints.size() ? TriggerPoints[index].Get() : nullptr;
    if (!player || !point) return false;
    return glm::distance(player->transform()->position(), point->transform()->position()) <
           distanceInteraction;
}

// The swarm keeps circling while the player stays inside the radius.
void GnatsInteraction::CheckMovement() {
    auto* movement = GetComponent<GnatsMovement>();
    // While the flight runs there is nothing to decide. Once the gnats circle, SetTriggered has no
    // effect, so a player still inside the radius only keeps the hint on; the next action needs
    // the player at 2.5 or more from the point.
    if (!movement || movement->IsTriggered()) return;
    if (PlayerNearTriggerPoint()) {
        movement->SetTriggered();
        bActivated = true;
    } else if (movement->IsMovementComplete()) {
        NextAction();
    }
}

void GnatsInteraction::NextAction() {
    // The index stops at the last action: with MOVING and CIRCLING it goes from 0 to 1 and enables
    // the combat, and a further call would stay at 1. The index must be valid on entry, which
    // Update has checked.
    if (static_cast<std::size_t>(IndexOfAction) + 1 < Actions.size()) ++IndexOfAction;
    switch (Actions[static_cast<std::size_t>(IndexOfAction)]) {
        case GnatsAction::CIRCLING:
            if (auto* combat = GetComponent<GnatsCombat>()) combat->SetEnabled(true);
            break;
        case GnatsAction::MOVING:
            if (auto* movement = GetComponent<GnatsMovement>()) movement->SetEnabled(true);
            break;
        case GnatsAction::MAX_ACTION:
            break;
    }
}

void GnatsInteraction::CheckAttack() {
    auto* combat = GetComponent<GnatsCombat>();
    if (!combat || combat->m_bIsTriggered || combat->bCombatEnded) return;
    if (!PlayerNearTriggerPoint()) return;
    // Set before the rest, so that the setup below runs once per fight and not on each frame the
    // player stands near.
    combat->m_bIsTriggered = true;
    // The flight component would otherwise go on circling the gnats that the fight now moves.
    if (auto* movement = GetComponent<GnatsMovement>()) movement->SetEnabled(false);
    // PlayerNearTriggerPoint is true only when there is a player, hence no null test here.
    engine::GameObject* player = Global::GetPlayer();
    if (auto* controller = player->GetComponent<PlayerMovement>())
        controller->SetMovement(false, "GnatsInteraction_CheckAttack");
    Global::MoveCameraBasedOnID(CameraID);
    if (auto* animation = player->GetComponent<engine::Animation>()) animation->Play("aim idle");
    if (auto* fireball = dynamic_cast<PlayerEffect*>(Global::GetPlayerEffect()))
        fireball->SetFireBallActive(true);
    TurnPlayerForFight(*player);
}
