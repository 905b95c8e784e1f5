#pragma once
// What the guide scene's exit and the hub's portal share: the white flash
// they open and the background load they start once it is white.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StepSequence.h"
#include "game/world/Whiteout.h"

namespace scene_flash {

// A new whiteout screen fading in, calling `whenWhite` once fully white;
// none (logged by the canvas) when the template is missing.
engine::GameObject* OpenWhiteout(Whiteout::FadeFinishDelegate whenWhite);

// Turns the flash back to clear, with no further callback.
void FadeBack(engine::GameObject* whiteout);

// Half a second, then the scene in the background; the flash is destroyed
// once the scene has loaded, even when the load ends the sequence's scene.
engine::StepSequence LoadBehindFlash(std::string scene, engine::Ref<engine::GameObject> whiteout);

}  // namespace scene_flash
