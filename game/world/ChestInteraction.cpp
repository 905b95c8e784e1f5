/*
 * Polls each frame for the moment the walk-up to the marker has ended, then enables the lock
 * component and switches the player's movement off.
 */
#include "game/world/ChestInteraction.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/conversation/ConversationWorld.h"
#include "game/state/Global.h"
#include "game/world/CharacterInteraction.h"
#include "game/world/PlayerMovement.h"

ENGINE_REGISTER_COMPONENT(ChestInteraction);

void ChestInteraction::Update() {
    engine::GameObject* marker = engine::GameObject::Find("FakeChestCharacter");
    auto* approach = marker ? marker->GetComponent<CharacterInteraction>() : nullptr;
    engine::GameObject* player = Global::GetPlayer();
    // Interacting is set as soon as the approach begins, so the idle clip is needed as well;
    // without it the lock would open while the player still walks.
    if (!approach || !approach->Interacting || !player || !game::IsPlayingClip(player, "idle"))
        return;
    // Repeated every frame until the opened lock disables this component.
    engine::GameObject* chest = engine::GameObject::Find("OpenChest");
    if (engine::Component* lock = chest ? chest->GetComponent("OpenChest") : nullptr) {
        lock->SetEnabled(true);
    }
    if (auto* movement = player->GetComponent<PlayerMovement>()) {
        movement->SetMovement(false, "ChestInteraction");
    }
}
