#include "game/world/MobileControlEnabler.h"

#include "engine/core/ComponentRegistry.h"
#include "game/state/Global.h"
#include "game/world/PlayerMovement.h"

ENGINE_REGISTER_COMPONENT(MobileControlEnabler);

// The run button is not among the images: it stays where the scene put it.
void MobileControlEnabler::Update() {
    engine::GameObject* player = Global::GetPlayer();
    if (!player) return;
    const PlayerMovement* movement = player->GetComponent<PlayerMovement>();
    if (!movement) return;
    const bool free = movement->GetMovement();
    for (const auto& image : {moveImage, rotateImage, jumpImage}) {
        if (image) image->SetActive(free);
    }
}
