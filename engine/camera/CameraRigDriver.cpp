/*
 * Moves its own object to the pose of the rig passed in each frame. A change of rig captures the
 * camera's current pose and starts a countdown; while it runs, the pose is interpolated, and
 * afterwards it is copied directly.
 */
#include "engine/camera/CameraRigDriver.h"

#include "engine/camera/CameraSystem.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/core/Transform.h"
#include "engine/math/MathHelpers.h"

namespace engine {

void CameraRigDriver::OnEnable() {
    m_restart = true;
    CameraSystem::Get().Add(*this);
}

void CameraRigDriver::OnDisable() {
    m_live.Reset();
    CameraSystem::Get().Remove(*this);
}

void CameraRigDriver::Drive(FreeLookCamera* rig, float deltaTime) {
    Transform* camera = transform();
    if (!rig) {
        // Nothing to follow: the camera stays, and the next rig blends in.
        m_live.Reset();
        m_restart = true;
        return;
    }
    if (m_restart || m_live.Get() != rig) {
        m_restart = false;
        m_live = rig;
        // Taken from the camera rather than the old rig, so a switch in the middle of a blend
        // causes no jump.
        m_fromPosition = camera->position();
        m_fromRotation = camera->rotation();
        m_blendLeft = blendTime;
    }
    // Read anew each frame, so a blend converges on a moving rig.
    const Vector3 targetPosition = rig->transform()->position();
    const Quaternion targetRotation = rig->transform()->rotation();
    if (m_blendLeft > 0.f) {
        m_blendLeft = std::max(0.f, m_blendLeft - deltaTime);
        const float linear = blendTime > 0.f ? 1.f - m_blendLeft / blendTime : 1.f;
        // Smoothstep: a quarter of the way through, 0.0625 * 2.5 gives about 0.16.
        const float eased = linear * linear * (3.f - 2.f * linear);
        camera->SetPosition(math::Lerp(m_fromPosition, targetPosition, eased));
        camera->SetRotation(math::Slerp(m_fromRotation, targetRotation, eased));
        return;
    }
    camera->SetPosition(targetPosition);
    camera->SetRotation(targetRotation);
}

}  // namespace engine
