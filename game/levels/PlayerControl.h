#pragma once
// The player and the camera as the level handlers take them over and hand
// them back: through the controller's and the camera's seams, found by
// class name, so that any controller or camera rig serves.

#include <string_view>

class PlayerMovementLink;

namespace levels {

// The player body's controller, or none.
PlayerMovementLink* PlayerControl();
// Frees (true) or freezes the player with the caller's tag.
void SetPlayerMovement(bool free, std::string_view tag);
// A scripted walk of the player is under way.
bool PlayerWalking();
// Hands the camera back to the player (CameraMovement.m_bCameraLookAt := false).
void ReleaseCamera();

}  // namespace levels
