/*
 * Polls level 2's scripted events and drives a two-slab door through its melting stages. Fires are
 * counted by AddCurrentNumMeltedIce, which starts a stage through PrepareCutScene; Update then
 * polls PlayCutScene until both slabs are done, and EndCutScene gives back camera and player and
 * advances the stage index. A stage therefore has to end before the next threshold can be
 * compared.
 */
#include "game/levels/levelscript/LevelTwoScript.h"

#include <numeric>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "game/conversation/TalkScenes.h"
#include "game/levels/IceDropLv2.h"
#include "game/levels/PlayerFreeze.h"
#include "game/state/Global.h"
#include "game/state/SoundPlayer.h"
#include "game/world/CameraShake.h"
#include "game/world/HopeTalk.h"
#include "game/world/ObjectMovement.h"

ENGINE_REGISTER_COMPONENT(LevelTwoScript);

void LevelTwoScript::Start() {
    Tui = engine::GameObject::Find("Hope");
    StageArraysCover();
}

void LevelTwoScript::Update() {
    if (!Global::GetPlayer()) return;
    TriggeredCaveEvent();

    // The icicles start once the shake has died away, and are told so every
    // frame after.
    auto* shake = engine::FindOnObject<CameraShake>("Main Camera");
    // TriggeredCaveEvent above raises the flag and enables the shake in the same call, so the flag
    // with a disabled shake means the shaking has ended, not that it has yet to begin.
    if (m_bTriggeredIceFall && shake && !shake->IsEnabled()) {
        if (auto* icicles = GetComponent<IceDropLv2>()) icicles->m_bIsDropping = true;
    }

    if (m_bPlayCutScene) PlayCutScene();
    SetupTuiInCaveInteraction();
    // The flag goes up when SetupTuiInCaveInteraction sends Hope off; her talk opens once she has
    // landed, and clearing the flag keeps it to one opening.
    if (!levels::HopeFlying() && m_hopeTalkFinished) {
        Global::CurrentInteractNPC() = "Hope";
        levels::EnableRunner();
        m_hopeTalkFinished = false;
    }
}

void LevelTwoScript::TriggeredCaveEvent() {
    if (m_bTriggeredIceFall) return;
    engine::GameObject* zone = m_checks.Need(engine::GameObject::Find("IceFallCollider"), "\"IceFallCollider\"");
    engine::GameObject* player = Global::GetPlayer();
    if (!zone || !player || !levels::Inside(zone, player->transform()->position())) return;
    SoundPlayer::PlaySound("sfx-icecrash", 0.8f);
    m_bTriggeredIceFall = true;
    // The shake frees the player when it has died away.
    if (auto* shake = m_checks.Need(engine::FindOnObject<CameraShake>("Main Camera"), "CameraShake on \"Main Camera\""))
        shake->SetEnabled(true);
    levels::SetPlayerMovement(false, "LevelTwoScript");
    levels::PlayerPlays("idle");
}

void LevelTwoScript::SetupTuiInCaveInteraction() {
    // The counter latches after one flight. While the player is still walking or Hope is in the
    // air nothing is latched, so later frames try again.
    if (m_iTriggeredCaveTui != 0 || Global::m_sCurrentFakeNPC != "FakeTuiIceCave") return;
    if (levels::PlayerWalking() || levels::PlayerPlaying("walk") || levels::HopeFlying()) return;
    HopeTalk* hope = m_checks.Need(levels::Hope(), "HopeTalk on \"Hope\"");
    if (!hope) return;
    levels::PlayerPlays("idle");
    hope->HopeFlyTo(std::string("32044"));
    m_hopeTalkFinished = true;
    m_iTriggeredCaveTui = 1;
}

void LevelTwoScript::PlayCutScene() {
    if (levels::MoverDone(levels::MoverOf(TopIce.Get())) && levels::MoverDone(levels::MoverOf(BottomIce.Get())))
        EndCutScene();
}

// The running total must land exactly on the current stage's threshold. With thresholds {2, 5},
// single fires start stage 0 at a total of 2 and, once EndCutScene has advanced the index, stage 1
// at 5.
void LevelTwoScript::AddCurrentNumMeltedIce(int iNum) {
    CurrentNumMeltedIce += iNum;
    const auto stages = static_cast<int>(NumOfLightsMeltIce.size());
    if (CurrentIceMeltIndex >= stages) return;
    if (CurrentNumMeltedIce == NumOfLightsMeltIce[static_cast<std::size_t>(CurrentIceMeltIndex)])
        PrepareCutScene();
}

bool LevelTwoScript::StageArraysCover() {
    const std::size_t stages = NumOfLightsMeltIce.size();
    const bool above = m_checks.Covers("IceAboveMeltPosY", IceAboveMeltPosY.size(), stages);
    const bool below = m_checks.Covers("IceBelowMeltPosY", IceBelowMeltPosY.size(), stages);
    return above && below;
}

namespace {

// The slab's move restarts from where it stands, by `dy` upward.
void MoveSlab(ObjectMovement* slab, float dy) {
    if (!slab) return;
    slab->m_vMovement.y = dy;
    slab->RecalcMovement();
    slab->m_bStartMoving = true;
    slab->m_bMovementComplete = false;
}

}  // namespace

void LevelTwoScript::PrepareCutScene() {
    // A stage without its moves is skipped whole: no frozen player waiting
    // for slabs that will never move.
    if (!StageArraysCover()) return;
    ObjectMovement* top = m_checks.Need(levels::MoverOf(TopIce.Get()), "ObjectMovement on TopIce");
    ObjectMovement* bottom = m_checks.Need(levels::MoverOf(BottomIce.Get()), "ObjectMovement on BottomIce");
    if (!top || !bottom) return;
    // Everything that can call the stage off has been tested by now; from here on EndCutScene has
    // to run to free the player and the camera.
    levels::SetPlayerMovement(false, "LevelTwoScript3");
    Global::SnapCameraBasedOnID(IceMeltCutSceneCamID);
    m_bPlayCutScene = true;
    SoundPlayer::Stop("sfx-icecrash");
    SoundPlayer::PlaySound("sfx-caveopening", 0.8f);
    const auto stage = static_cast<std::size_t>(CurrentIceMeltIndex);
    MoveSlab(top, IceAboveMeltPosY[stage]);
    MoveSlab(bottom, IceBelowMeltPosY[stage]);
}

void LevelTwoScript::EndCutScene() {
    for (ObjectMovement* slab : {levels::MoverOf(TopIce.Get()), levels::MoverOf(BottomIce.Get())}) {
        if (!slab) continue;
        slab->m_bStartMoving = false;
        slab->m_bMovementComplete = false;
    }
    m_bPlayCutScene = false;
    ++CurrentIceMeltIndex;
    // With two stages the index goes 0, 1, 2, and 2 means no stage is left, which also stops
    // AddCurrentNumMeltedIce from reading past the thresholds.
    if (CurrentIceMeltIndex == static_cast<int>(NumOfLightsMeltIce.size())) {
        // The door is open: the cold and the icicles are over.
        if (engine::GameObject* player = Global::GetPlayer()) {
            if (auto* frost = player->GetComponent<PlayerFreeze>()) {
                frost->SetEnabled(false);
                frost->HideOverlay();
            }
        }
        if (auto* icicles = GetComponent<IceDropLv2>()) {
            icicles->Reset();
            icicles->SetEnabled(false);
        }
    }
    Global::CameraSnapBackToPlayer();
    levels::ReleaseCamera();
    levels::SetPlayerMovement(true, "LevelTwoScript4");
}

void LevelTwoScript::CloseIceDoor() {
    ObjectMovement* top = levels::MoverOf(TopIce.Get());
    ObjectMovement* bottom = levels::MoverOf(BottomIce.Get());
    if (!top || !bottom) return;
    // Still shut: the upper slab's move begins where it stood at the start.
    if (top->m_vOriginalPosition == top->m_vStartPosition) return;
    // Undoes the stages in one move: upper moves of 1.5 and 2.5 give -4. The sum covers every
    // stage, so the slab ends at its shut height when all of them have been played.
    MoveSlab(top, -SumAll(IceAboveMeltPosY));
    MoveSlab(bottom, -SumAll(IceBelowMeltPosY));
}

float LevelTwoScript::SumAll(const std::vector<float>& values) {
    // The float start value matters: an int 0 would cut each partial sum to a whole number. An
    // empty list gives 0.
    return std::accumulate(values.begin(), values.end(), 0.f);
}
