#include "game/screens/AvatarPreview.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/world/PlayerMovement.h"

namespace screens {

engine::Quaternion PreviewRotation() {
    return glm::normalize(engine::Quaternion(1, 0, 180, 0));  // w, x, y, z
}

engine::GameObject* SpawnPreview(const std::string& templatePath, const engine::Vector3& at) {
    engine::GameObject* preview =
        engine::Resources::Instantiate(templatePath, at, PreviewRotation());
    if (!preview) return nullptr;
    // A preview only stands there: it must not read input or take the camera.
    if (auto* controller = preview->GetComponent<PlayerMovement>()) engine::Destroy(controller);
    return preview;
}

}  // namespace screens
