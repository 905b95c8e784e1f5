#pragma once
// Names in the small test level of the player, camera and touch controls.

namespace worldtest {

inline constexpr const char* kSceneName = "WorldTestLevel";
inline constexpr const char* kFloor = "Floor";
inline constexpr const char* kFarWall = "WallFar";
inline constexpr const char* kStep = "Step";
inline constexpr const char* kSlope = "Slope";
inline constexpr const char* kTrigger = "TestTrigger";
inline constexpr const char* kRunButton = "RunButton";
inline constexpr const char* kJumpButton = "JumpButton";

// ---- scripted moves, props, triggers and pickups ----
// Level scripts find their points as children of the level root; the test
// level's root stands in for the level 4 cliff's (tests run it under that
// scene's name where point IDs or ladders matter).
inline constexpr const char* kLevelRoot = "Level4";
inline constexpr const char* kHopePerchID = "34001";   // (0, 4, 8)
inline constexpr const char* kHopeStartID = "34002";   // (10, 4, 0)
inline constexpr const char* kWalkAwayID = "34003";    // (-10, 0, 8)
inline constexpr const char* kSpiritGoneID = "34004";  // (-6, 8, -16)
inline constexpr const char* kHope = "Hope";
inline constexpr const char* kWalker = "Cass";
inline constexpr const char* kInnkeeper = "Innkeeper";
inline constexpr const char* kInnkeeperSpot = "InnkeeperSpot";
inline constexpr const char* kFireSpirit = "FireSpirit";
inline constexpr const char* kPropDoor = "PropDoor";
inline constexpr const char* kOutlineVolume = "OutlineVolume";

// Adds the scripted characters, props, trigger volumes and pickups.
void BuildScriptedWorld();

}  // namespace worldtest
