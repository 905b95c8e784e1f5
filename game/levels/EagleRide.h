#pragma once
// What the eagles of the hub and the levels share: the eagle's animation,
// the click on the eagle, the player's mount for the cutscene, and where a
// cutscene has got to.

#include <string_view>

#include "engine/core/GameObject.h"

namespace levels {

void PlayOn(engine::GameObject* object, std::string_view clip);
bool IsPlayingOn(const engine::GameObject* object, std::string_view clip);

// The primary button went down this frame with the object named "Eagle"
// under the pointer.
bool EagleClicked();

// The cutscene starts, the eagle's own look (its first renderer below it)
// goes, and so does the player: the cutscene shows the ride.
void MountForCutscene(engine::GameObject& eagle, engine::GameObject* cutscene);

// Seconds into the cutscene's sequence; 0 without one.
double CutsceneTime(const engine::GameObject* cutscene);

}  // namespace levels
