#pragma once
// What every level scene and the hub carry for the run's state: the player's
// two bodies and the scene's own services.

#include "engine/core/Types.h"

// "Boy" and "Girl", each with its controller, animations, movement and the
// avatar model's parts, standing at `at` on a wide ground, with the camera
// "Main Camera" that follows the player. The body of the chosen avatar is switched on by the
// per-scene services.
void MakePlayerBodies(const engine::Vector3& at);

// "LevelServices": the save of the scene's start code, the clean-up of
// duplicate root objects, the saving icon "loadingIcon", and, in scenes with
// touch controls, their set-up.
void MakeLevelServices(bool withTouchControls);
