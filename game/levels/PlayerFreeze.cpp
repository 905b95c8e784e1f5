/*
 * Turns hits by certain colliders into a rising frost gauge, a picture for each stage and finally
 * a freeze with a reset. OnTriggerEnter only adds to fFreezeGauge; Update reads it and drives the
 * picture, the movement lock and the timer. Reaching FinishPos disables the component, and
 * enabling it again starts from an empty gauge.
 */
#include "game/levels/PlayerFreeze.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ScreenOverlays.h"
#include "game/levels/ScriptedEvents.h"
#include "game/world/PlayerMovement.h"

ENGINE_REGISTER_COMPONENT(PlayerFreeze);

namespace {

// Frost at which each picture shows; at the last the player freezes.
constexpr float kStage2 = 4.f;
constexpr float kStage3 = 6.f;
constexpr float kFrozen = 8.f;
// With the default numberIncrease of 2, each hit climbs one step: 2, 4, 6 and, on the fourth hit,
// 8.
constexpr float kStage1 = 2.f;
constexpr float kFrozenSeconds = 1.f;

engine::OverlayTexture* PictureOf(const engine::Ref<engine::GameObject>& overlay) {
    return overlay ? overlay->GetComponent<engine::OverlayTexture>() : nullptr;
}

}  // namespace

void PlayerFreeze::Start() {
    if (engine::GameObject* found = engine::GameObject::Find("Overlay")) Overlay = found;
    // Run after the search so that the reset reaches the Overlay just found.
    OnEnable();
}

void PlayerFreeze::OnEnable() {
    fFreezeGauge = 0.f;
    ShowStage(m_resourceNameBase1Texture, false);
}

void PlayerFreeze::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->name().find(CollideObjectName) != std::string::npos)
        fFreezeGauge += numberIncrease;
}

void PlayerFreeze::Update() {
    PlayerMovement* movement = GetComponent<PlayerMovement>();
    if (fFreezeGauge >= kFrozen) {
        time += engine::Time::deltaTime();
        if (time >= kFrozenSeconds) {
            if (ResetPos) {
                transform()->SetPosition(ResetPos->transform()->position());
                transform()->SetRotation(ResetPos->transform()->rotation());
            }
            // Emptied before the stages are chosen below, so this same frame hides the picture and
            // doesn't freeze the player again. Hits taken while frozen are dropped with it.
            fFreezeGauge = 0.f;
            if (movement) movement->SetMovement(true, "PlayerFreeze");
            time = 0.f;
        }
    }

    engine::OverlayTexture* picture = PictureOf(Overlay);
    if (fFreezeGauge >= kFrozen) {
        if (picture) picture->SetTexture(m_resourceNameBase4Texture);
        if (movement) movement->SetMovement(false, "PlayerFreeze2");
    } else if (fFreezeGauge >= kStage3) {
        if (picture) picture->SetTexture(m_resourceNameBase3Texture);
    } else if (fFreezeGauge >= kStage2) {
        if (picture) picture->SetTexture(m_resourceNameBase2Texture);
    } else if (fFreezeGauge >= kStage1) {
        // The only stage that enables the picture; the later ones just swap its texture and rely
        // on it being shown already.
        ShowStage(m_resourceNameBase1Texture, true);
    } else {
        HideOverlay();
    }

    // Comes last so that it overrides whatever picture the stages above have just shown.
    if (FinishPos && levels::Inside(FinishPos.Get(), transform()->position())) {
        HideOverlay();
        SetEnabled(false);
    }
}

void PlayerFreeze::ShowStage(const engine::TexturePtr& stagePicture, bool show) {
    engine::OverlayTexture* picture = PictureOf(Overlay);
    if (!picture) return;
    picture->SetTexture(stagePicture);
    picture->SetEnabled(show);
}

void PlayerFreeze::HideOverlay() {
    if (engine::OverlayTexture* picture = PictureOf(Overlay)) picture->SetEnabled(false);
}
