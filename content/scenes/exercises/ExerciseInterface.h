#pragma once
// The shield screens and exercises, the matching exercises and the
// information and skill screens on the run's level interface objects
// "L1GUI".."L7GUI" below "GUI", each switched off until a conversation or
// the bag switches it on; and the stage the level 1 shield stands on when the
// bag opens it: its camera, plane, light and backdrop, all switched off.

namespace engine {
class GameObject;
}

void MakeExerciseInterface(engine::GameObject& gui);
