#pragma once
// What every level scene and the hub carry for the run's state: the player's
// two bodies and the scene's own services.

#include "engine/core/Types.h"

// "Boy" and "Girl", each with its controller, movement, staff and the avatar
// model's parts, standing at `at`, and the camera rig with "Main Camera". The
// body of the chosen avatar is left on by its look.
void MakePlayerBodies(const engine::Vector3& at);

// "LevelServices": the save of the scene's start code, the clean-up of
// duplicate root objects, the saving icon "loadingIcon", and, in scenes with
// touch controls, the controls and their set-up.
void MakeLevelServices(bool withTouchControls);
