/*
 * Ties a pickup to a stored flag under its key: Start removes one already taken, and the player's
 * touch stores the flag.
 */
#include "game/world/Collectible.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/world/PickupKeys.h"

ENGINE_REGISTER_COMPONENT(Collectible);

void Collectible::Start() {
    if (strID.empty()) {
        engine::Log::Error("No id assigned to this collectible");
        engine::Destroy(gameObject());
        return;
    }
    if (world::PickupTaken(strID)) engine::Destroy(gameObject());
}

void Collectible::OnTriggerEnter(engine::Collider& other) {
    // The empty key is tested again because Start only requests the removal.
    if (strID.empty() || gameObject()->IsDestroyRequested() || !world::IsPlayerBody(other)) return;
    world::StorePickupTaken(strID);
    engine::Destroy(gameObject());
}
