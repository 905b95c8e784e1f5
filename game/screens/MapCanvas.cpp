/*
 * Creates the map under this canvas on request and copies the player's permission to move onto the
 * button and the listed objects every frame. Without a player controller they keep their last
 * state.
 */
#include "game/screens/MapCanvas.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "game/screens/OverlayHold.h"
#include "game/world/PlayerMovement.h"

ENGINE_REGISTER_COMPONENT(MapCanvas);

void MapCanvas::OnShowMap() { engine::Resources::Instantiate(map, transform()); }

void MapCanvas::Update() {
    PlayerMovement* player = screens::PlayerController();
    if (!player) return;
    const bool canMove = player->GetMovement();
    if (mapButton) mapButton->SetInteractable(canMove);
    for (const auto& object : hideWhenCantMove)
        if (object) object->SetActive(canMove);
}
