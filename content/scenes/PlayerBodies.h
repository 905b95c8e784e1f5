#pragma once
// The player's two bodies as a level scene carries them: "Boy" and "Girl",
// each with its controller and the avatar model's parts, standing at `at`.
// The body of the chosen avatar is switched on by the per-scene services.

#include "engine/core/Types.h"

void MakePlayerBodies(const engine::Vector3& at);
