#include "game/screens/ObjectLabel.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_COMPONENT(ObjectLabel);

void ObjectLabel::Start() {
    m_cam = useMainCamera ? engine::Camera::main() : cameraToUse.Get();
}

void ObjectLabel::Update() {
    engine::Camera* cam = m_cam.Get();
    engine::GameObject* followed = target.Get();
    if (!cam || !followed) return;
    const engine::Vector3 targetPosition = followed->transform()->position();
    if (!clampToScreen) {
        transform()->SetPosition(cam->WorldToViewportPoint(targetPosition + offset));
        return;
    }
    // Keep a label whose object is behind the camera in front of it, so it
    // sticks to the screen border instead of mirroring across it.
    const engine::Transform* camTransform = cam->transform();
    engine::Vector3 relative = camTransform->InverseTransformPoint(targetPosition);
    relative.z = std::max(relative.z, 1.f);
    engine::Vector3 point =
        cam->WorldToViewportPoint(camTransform->TransformPoint(relative + offset));
    point.x = std::clamp(point.x, clampBorderSize, 1.f - clampBorderSize);
    point.y = std::clamp(point.y, clampBorderSize, 1.f - clampBorderSize);
    transform()->SetPosition(point);
}
