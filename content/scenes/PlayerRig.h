#pragma once
// The player as every walkable scene holds it: the two bodies ("Boy" and
// "Girl") with their controller, clips, backpacks and staff, the free-look
// camera rig with "Main Camera", and the on-screen stick controls
// "MobileSingleStickControl".

#include "engine/core/Types.h"

namespace engine {
class FreeLookCamera;
class GameObject;
}  // namespace engine

namespace player_rig {

inline constexpr const char* kRunButton = "RunButton";
inline constexpr const char* kJumpButton = "JumpButton";
inline constexpr const char* kFireballExplosion = "Effects/GnatExplosion";

engine::FreeLookCamera* BuildCameraRig();
// A body with its controller, clips, backpacks and movement, standing at `at`.
engine::GameObject* BuildBody(const char* name, const engine::Vector3& at,
                              engine::FreeLookCamera* rig);
// The staff with its fireball, and the aiming clips, on a player body.
void AddStaff(engine::GameObject& body);
void BuildTouchControls();

// Both bodies at `at`, wearing the stored look (which leaves only the chosen
// body active), with their staffs, and the camera rig.
void BuildPlayer(const engine::Vector3& at);

}  // namespace player_rig
