/*
 * Records taken pickups as integer settings under a key prefixed with the current user, and tells
 * whether a collider belongs to the player's own object. Reads and writes build the prefix through
 * PickupUser, so they agree as long as the user stays the same.
 */
#include "game/world/PickupKeys.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/physics/Collider.h"
#include "game/online/CapturedDataInput.h"
#include "game/online/TokenHolderLegacy.h"
#include "game/state/Global.h"

namespace world {

std::string PickupUser() {
    // A holder with an empty name falls through to the client's name.
    if (TokenHolderLegacy* holder = TokenHolderLegacy::Instance(); holder && !holder->username.empty())
        return holder->username;
    if (CapturedDataInput* client = CapturedDataInput::instanceRef.Get()) return client->m_username;
    return "";
}

bool PickupTaken(const std::string& key) {
    return engine::Prefs::GetInt(PickupUser() + "_" + key) == 1 ||
           engine::Prefs::GetInt("_" + key) == 1;
}

void StorePickupTaken(const std::string& key) {
    engine::Prefs::SetInt(PickupUser() + "_" + key, 1);
}

bool IsPlayerBody(const engine::Collider& other) {
    engine::GameObject* player = Global::GetPlayer();
    return player && other.gameObject() == player;
}

}  // namespace world
