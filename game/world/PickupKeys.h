#pragma once
// The stored-settings keys of the pickups, per user: user + "_" + the
// pickup's own key, set to 1 once taken. The user is the player of this
// session: the name typed at the last login or, when the login screen was
// skipped, the name the start-up sync logged in again with. Keys that an
// earlier start wrote under the empty user name are still read.

#include <string>

namespace engine {
class Collider;
}

namespace world {

std::string PickupUser();
// Taken in an earlier run, by this user or under the empty user name.
bool PickupTaken(const std::string& key);
void StorePickupTaken(const std::string& key);
// Only the player's body takes pickups: a walking character or a gnat
// passing through does not.
bool IsPlayerBody(const engine::Collider& other);

}  // namespace world
