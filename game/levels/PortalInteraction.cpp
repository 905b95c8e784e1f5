/*
 * Draws the player into the portal once the gem is fully released, then loads the guide scene
 * behind a white flash. Update first walks the player to the portal's centre, with
 * m_playerStartMoving and Interacting marking the start and end of that walk, and then waits for
 * the idle animation. TriggerWhiteout opens the flash, whose callback starts the loading sequence.
 */
#include "game/levels/PortalInteraction.h"

#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/levels/SceneFlash.h"
#include "game/state/Global.h"
#include "game/state/SoundPlayer.h"
#include "game/world/PlayerMovement.h"

ENGINE_REGISTER_COMPONENT(PortalInteraction);

void PortalInteraction::OnEnable() { SoundPlayer::PlayLoopSound("sfx-potal", 1.f); }

void PortalInteraction::Update() {
    engine::GameObject* player = Global::GetPlayer();
    auto* movement = player ? player->GetComponent<PlayerMovement>() : nullptr;
    if (!movement) return;
    // The walk has ended once it was started and is no longer under way. Interacting then keeps
    // the branch below from sending the player off again.
    if (m_playerStartMoving && !movement->m_bMovingToPosition()) Interacting = true;

    const float distance = glm::distance(player->transform()->position(), transform()->position());
    if (!Global::m_bGemIsFullyReleased || distance > InteractionRadius) return;

    // The player's target is the portal's own position, which gives no direction to face, so the
    // look-at point lies half a unit ahead: a portal at (4, 0, 0) facing (0, 0, 1) gives (4, 0,
    // 0.5).
    if (!Interacting) {
        // Repeated every frame of the walk; a walk under way only keeps its target.
        const engine::Vector3 lookAt = transform()->position() + transform()->forward() * 0.5f;
        movement->MoveToPosition(transform()->position(), lookAt);
        m_playerStartMoving = true;
        if (engine::GameObject* particles = engine::GameObject::Find("Portal Transition Particle")) {
            if (auto* system = particles->GetComponent<engine::ParticleSystem>()) system->Play();
        }
        return;
    }
    auto* animation = player->GetComponent<engine::Animation>();
    const bool idle = animation && animation->IsPlaying("idle");
    // m_bTransitionStarts lets the steps below run once, although the player stays in range and
    // idle on later frames.
    if (movement->m_bMovingToPosition() || !idle || m_bTransitionStarts) return;
    movement->SetMovement(false, "PortalInteraction");
    // The guide scene then talks with the guide.
    Global::CurrentInteractNPC() = "Guide";
    m_bTransitionStarts = true;
    m_fTransitionStartTime = float(engine::Time::time());
    if (!whiteOutStart) {
        whiteOutStart = true;
        TriggerWhiteout();
    }
}

void PortalInteraction::TriggerWhiteout() {
    // The callback holds a Ref and tests it, because the flash may call back after this portal is
    // gone.
    engine::Ref<PortalInteraction> self(this);
    whiteout = scene_flash::OpenWhiteout([self](Whiteout::FadeState s) {
        if (PortalInteraction* portal = self.Get()) portal->WhiteoutCallback(s);
    });
}

void PortalInteraction::WhiteoutCallback(Whiteout::FadeState /*state*/) {
    scene_flash::FadeBack(whiteout.Get());
    if (engine::GameObject* effect = newPortalEffect.Get()) effect->SetActive(true);
    StartSequence(LoadGuideScene());
}

engine::StepSequence PortalInteraction::LoadGuideScene() {
    return scene_flash::LoadBehindFlash("GuideScene", whiteout);
}
