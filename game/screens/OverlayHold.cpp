/*
 * Keeps the player still and the conversation paused while a page shows, through free functions
 * that look their objects up by name or through Global on each call and do nothing when one is
 * missing. A page calls Hold on opening or every frame, and Release once on closing.
 */
#include "game/screens/OverlayHold.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "game/conversation/TalkScenes.h"
#include "game/state/Global.h"
#include "game/world/CameraMovement.h"
#include "game/world/PlayerMovement.h"

namespace screens {

PlayerMovement* PlayerController() {
    engine::GameObject* player = Global::GetPlayer();
    return player ? player->GetComponent<PlayerMovement>() : nullptr;
}

void SetPlayerMovement(bool canMove, const std::string& tag) {
    if (PlayerMovement* movement = PlayerController()) movement->SetMovement(canMove, tag);
}

void CameraBackToPlayer() {
    if (auto* camera = engine::FindOnObject<CameraMovement>("Main Camera")) {
        camera->m_bCameraLookAt = false;
        camera->m_bFollow = true;
    }
}

void StopPlayerWalk() {
    if (PlayerMovement* movement = PlayerController()) movement->m_bMovingToPosition(false);
}

void ConversationHold::Hold() {
    TalkScenes* runner = engine::FindOnObject<TalkScenes>("GUI");
    // Only the first call records the state; a repeat would read the runner this hold has already
    // disabled, and Release would then leave it off.
    if (!m_holding) {
        m_holding = true;
        m_wasRunning = runner && runner->IsEnabled();
    }
    if (runner) runner->SetEnabled(false);
}

void ConversationHold::Release() {
    if (!m_holding) return;
    m_holding = false;
    if (!m_wasRunning) return;
    if (TalkScenes* runner = engine::FindOnObject<TalkScenes>("GUI")) runner->SetEnabled(true);
}

}  // namespace screens
