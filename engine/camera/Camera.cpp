/*
 * Converts points between world, viewport and screen space, and builds picking rays from them. The
 * viewport is the hub: screen conversions only scale by the pixel size and hand the perspective
 * work to the viewport methods. Enabling and disabling a camera enters it in or takes it out of
 * the camera system's list, which the static lookups read.
 */
#include "engine/camera/Camera.h"

#include <cmath>

#include "engine/camera/CameraSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// A point in the camera's plane would divide by zero; nudge it in front.
float SafeDepth(float z) {
    // Keeps the sign, so a point just behind the plane still counts as behind.
    return std::fabs(z) < 1e-6f ? (z < 0 ? -1e-6f : 1e-6f) : z;
}
}  // namespace

Camera* Camera::main() {
    for (Camera* camera : CameraSystem::Get().cameras()) {
        if (camera->gameObject()->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    return CameraSystem::Get().cameras();
}

void Camera::OnEnable() {
    CameraSystem::Get().Add(*this);
}
void Camera::OnDisable() {
    CameraSystem::Get().Remove(*this);
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

float Camera::aspect() const {
    const int h = pixelHeight();
    // A screen without height yields a square aspect instead of a division by zero.
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.f;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform* t = transform();
    // The camera's frame ignores its object's scale.
    const Vector3 local = glm::inverse(t->rotation()) * (world - t->position());
    const float depth = SafeDepth(local.z);
    const float tanHalf = std::tan(m_fieldOfView * 0.5f * math::kDeg2Rad);
    // Half the view's height at a given depth is depth * tanHalf. With 60 degrees and depth 10
    // that is about 5.77, so local.y = 5.77 maps to 0.5 + 5.77 / 11.55 = 1, the top edge. The
    // returned z is the true depth, not the nudged one.
    return {0.5f + local.x / (2.f * depth * tanHalf * aspect()),
            0.5f + local.y / (2.f * depth * tanHalf), local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    const Transform* t = transform();
    const float tanHalf = std::tan(m_fieldOfView * 0.5f * math::kDeg2Rad);
    // Inverse of the projection above. At z = 0 x and y both collapse, so every viewport point
    // lands on the camera's position.
    const Vector3 local((v.x - 0.5f) * 2.f * v.z * tanHalf * aspect(),
                        (v.y - 0.5f) * 2.f * v.z * tanHalf, v.z);
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    // At least one pixel, so an empty screen does not divide by zero.
    const float w = static_cast<float>(std::max(1, pixelWidth()));
    const float h = static_cast<float>(std::max(1, pixelHeight()));
    return {s.x / w, s.y / h, s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    // Two points at the same viewport spot, one depth unit apart, give the direction. This also
    // works with a near distance of 0, where the first point is the camera itself.
    const Vector3 onNear = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, m_near));
    const Vector3 farther = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, m_near + 1.f));
    return Ray(onNear, farther - onNear);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
