#pragma once
// The standing avatar models of the body choice and the dressing screens.

#include <string>

#include "engine/core/Types.h"

namespace engine {
class GameObject;
}

namespace screens {

// (0, 180, 0, 1) normalised: a turn of a little under 180 degrees about the
// vertical axis, so the model faces the camera.
engine::Quaternion PreviewRotation();

// A new instance of a body template at `at`, facing the camera, without the
// player controller the template carries; null when there is no template.
engine::GameObject* SpawnPreview(const std::string& templatePath, const engine::Vector3& at);

}  // namespace screens
