#pragma once
// The level 4 STEPS game: the gem locked in rock, the four Taviks with
// their waiting, talking and hover points, the letters of STEPS and the
// camera and Hope points it uses. Built onto the level root.

namespace engine {
class GameObject;
}

void MakeSteps(engine::GameObject& root);
