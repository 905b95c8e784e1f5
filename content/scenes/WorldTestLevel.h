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

inline constexpr const char* kLadder = "Ladder";
inline constexpr const char* kLadderFoot = "LadderFoot";
inline constexpr const char* kLadderTop = "LadderTop";
inline constexpr const char* kCaveFire = "Light Cave Fire 7";
inline constexpr const char* kRock = "Rock1";
inline constexpr const char* kHints = "Hints";
inline constexpr const char* kIceDoorDoor = "_[id]32010_doorr";
inline constexpr const char* kCloseIceVolume = "CloseIceVolume";
inline constexpr const char* kSideDoor = "SideDoor";
inline constexpr const char* kProgressVolume = "L5ProgressVolume";
inline constexpr const char* kGemGiver = "GemGiver";
inline constexpr const char* kGem = "Gem3";
inline constexpr const char* kCollectible = "Collectible1";
inline constexpr const char* kCollectibleID = "L4Feather";
// Three bonus pickups, started in this order: keys level + "_0" .. "_2".
inline constexpr const char* kBonusPickups[] = {"BonusTavik1", "BonusTavik2", "BonusTavik3"};
inline constexpr const char* kBag = "Bag";
// The hint texts, as a player reads them.
inline constexpr const char* kLanternHint = "Tap the lantern and Hope will light the way.";
inline constexpr const char* kDoorHint = "This door is stuck. Maybe someone nearby can help.";
inline constexpr const char* kRockHint = "Tap a rock to push it off the path.";
inline constexpr const char* kLadderHint = "Stand at the foot of the ladder and tap it to climb.";

// Adds the scripted characters, props, trigger volumes and pickups.
void BuildScriptedWorld();

}  // namespace worldtest
