/*
 * Enabling the gem starts its rise. Update waits for the rise to end, plays "take" on the player
 * and sets the global gem flag, and Taken follows once that animation is seen playing. Taken frees
 * the camera and the player and enables the eagle's return component; on level 1 it also starts a
 * talk.
 */
#include "game/levels/GetGem.h"

#include "engine/anim/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Lookup.h"
#include "game/conversation/TalkScenes.h"
#include "game/levels/PointerImage.h"
#include "game/state/Global.h"
#include "game/state/Links.h"
#include "game/state/SoundPlayer.h"
#include "game/world/ObjectMovement.h"
#include "game/world/PlayerMovement.h"

ENGINE_REGISTER_COMPONENT(GetGem);

void GetGem::OnEnable() {
    if (auto* rise = GetComponent<ObjectMovement>()) {
        rise->SetEnabled(true);
        rise->m_bStartMoving = true;
    }
}

void GetGem::Update() {
    engine::GameObject* player = Global::GetPlayer();
    auto* animation = player ? player->GetComponent<engine::Animation>() : nullptr;
    if (!m_bPlayerStartTakingGem) {
        const auto* rise = GetComponent<ObjectMovement>();
        // A gem without an ObjectMovement has no rise to wait for, so the take begins on its first
        // update.
        if (rise && !rise->m_bMovementComplete) return;
        if (animation) animation->Play("take");
        Global::m_bGotCurrentLevelGem = true;
        // Keeps later updates from playing "take" and setting the gem flag again.
        m_bPlayerStartTakingGem = true;
    }
    // Tests that the animation has begun, not that it has ended, so Taken can run in the same
    // update as Play.
    if (animation && animation->IsPlaying("take")) Taken();
}

void GetGem::Taken() {
    engine::Destroy(gameObject());
    if (auto* camera = engine::FindOnObject<CameraMovementLink>("Main Camera", "CameraMovement"))
        camera->SetCameraLookAt(false);
    if (engine::GameObject* player = Global::GetPlayer()) {
        if (auto* movement = player->GetComponent<PlayerMovement>())
            movement->SetMovement(true, "GetGem");
    }
    SetEnabled(false);
    SoundPlayer::PlaySound("sfx-gemcollect", 0.9f);
    if (auto* back = engine::FindOnObject<engine::Component>("Eagle", "EagleBackToLevelS"))
        back->SetEnabled(true);
    if (Global::CurrentLevelNumber() != 1) return;
    // Hope has something to say about the gem.
    if (auto* runner = engine::FindOnObject<TalkScenes>("GUI")) {
        // The scene is chosen before the runner is enabled, so the runner already has it when it
        // starts.
        runner->m_currentTuiScene() = "HopeScene5";
        runner->SetEnabled(true);
    }
    if (auto* followUp = engine::FindOnObject<engine::Component>("L1GUI", "TuiTerminateScene"))
        followUp->SetEnabled(false);
}

void GetGem::OnMouseEnter() {
    if (gameObject()->name() == "Gem4") levels::SetPointerImage(MouseOverTexture);
}

void GetGem::OnMouseExit() {
    if (gameObject()->name() == "Gem4") levels::SetPointerImage(MouseOriTexture);
}
