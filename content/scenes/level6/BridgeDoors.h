#pragma once
// The level 6 bridge land's root script and its scene events: the walk up to
// the first character, the four minigame doors with their puzzles and zones,
// the gnats that stop the player with a question, and the chest with the gem.

namespace engine {
class GameObject;
}

namespace level6 {

inline constexpr int kDoors = 4;

// Links the first character "6_npc1", the gem "Gem6" (put in the chest), the
// eagle "Eagle" and the in-building gnat game "L6GnatGame" when the scene
// already has them.
void MakeBridgeDoors(engine::GameObject& root);

}  // namespace level6
