#pragma once
// The level 4 STEPS game: the gem locked in rock, the four Taviks with
// their waiting, talking and hover points, the letters of STEPS and the
// camera and Hope points it uses. Built onto the level root, `at` giving
// the place of the game's ground: the game's own point is 14 units along x
// and 2 along z from there.

#include "engine/core/Types.h"

namespace engine {
class GameObject;
}

void MakeSteps(engine::GameObject& root, engine::Vector3 at = {0, 0, 0});
