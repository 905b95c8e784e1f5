/*
 * Carries the player down one step per frame until FlyDownStep reports the landing. On that frame
 * the eagle's object is switched off, the player is put at the end location if there is one, and
 * control and the cliff point are given back.
 */
#include "game/levels/EagleFlyDownOnReturn.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "game/levels/EagleRide.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(EagleFlyDownOnReturn);

void EagleFlyDownOnReturn::Start() {
    levels::SetMainCameraLookAt(true);
    hasReturbed = false;
}

void EagleFlyDownOnReturn::Update() {
    engine::GameObject* down = DownPosition.Get();
    engine::GameObject* player = Global::GetPlayer();
    if (!down || !player) return;
    const bool landed = levels::FlyDownStep(*transform(), *player, *down, ridePos.Get());
    levels::PlayOn(player, "ride");
    levels::PlayOn(gameObject(), "fly");
    if (!landed) return;
    // The rest of this call still runs; deactivation only stops later updates.
    gameObject()->SetActive(false);
    if (engine::GameObject* end = playerEndLocation.Get()) {
        player->transform()->SetPosition(end->transform()->position());
        player->transform()->SetRotation(end->transform()->rotation());
    }
    hasReturbed = true;
    levels::LandPlayer(*player, "EagleFlyToPosition2");
    levels::SetCliffPointTalkable(true);
}
