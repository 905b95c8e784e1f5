/*
 * Gives level scripts one way to freeze, free and query the player and to release the camera. The
 * objects are looked up anew on each call, so no pointer is kept between calls, and a missing one
 * makes the call do nothing or answer null or false.
 */
#include "game/levels/PlayerControl.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "game/state/Global.h"
#include "game/state/Links.h"
#include "game/world/PlayerMovement.h"

namespace levels {

PlayerMovementLink* PlayerControl() {
    engine::GameObject* player = Global::GetPlayer();
    return player ? dynamic_cast<PlayerMovementLink*>(player->GetComponent("PlayerMovement"))
                  : nullptr;
}

void SetPlayerMovement(bool free, std::string_view tag) {
    if (PlayerMovementLink* movement = PlayerControl()) movement->SetMovement(free, std::string(tag));
}

bool PlayerWalking() {
    // The walk is asked of the concrete PlayerMovement, so a controller of another class counts as
    // not walking.
    auto* movement = dynamic_cast<PlayerMovement*>(PlayerControl());
    return movement && movement->m_bMovingToPosition();
}

void ReleaseCamera() {
    if (auto* camera = engine::FindOnObject<CameraMovementLink>("Main Camera", "CameraMovement"))
        camera->SetCameraLookAt(false);
}

}  // namespace levels
