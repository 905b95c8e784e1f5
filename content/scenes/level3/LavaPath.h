#pragma once
// The level 3 lava path from the arrival to the puzzle stations: the fire
// spirits over their fountains, the two mid-level save triggers, the rock
// slide that the player clears for the second lava keeper, and the gem and
// the eagle's waiting place at the path's far end.

namespace engine {
class GameObject;
}

namespace level3 {

// Where the rock game's view stands, its point ID.
inline constexpr const char* kRockViewId = "33057";

void MakeLavaPath(engine::GameObject& root);

}  // namespace level3
