#pragma once
// The level 6 bridge land's root script and the bridge: the walk up to the
// bridge woman, the four minigame doors with their puzzles, zones and Hope's
// places, the gnats that stop the player with a question, the save points
// between the doors, and the way past the temple guardian into the temple.

namespace engine {
class GameObject;
}

namespace level6 {

inline constexpr int kDoors = 4;
inline constexpr float kFirstDoorZ = 26.f;
inline constexpr float kDoorSpacing = 12.f;

// Links the bridge woman "Gatekeeper_female", the gem "Gem6", the eagle
// "Eagle" and the in-building gnat game "L6GnatGame", which the scene makes
// first.
void MakeBridgeDoors(engine::GameObject& root);

}  // namespace level6
