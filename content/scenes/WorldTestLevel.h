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

}  // namespace worldtest
