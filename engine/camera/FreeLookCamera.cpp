/*
 * Turns look input into an orbit pose around a target. Each update advances both axes, then
 * derives the position from the orbit angle and height, and the rotation from that position and
 * the look-at target. The result is written to the rig's own object, where a driver picks it up.
 */
#include "engine/camera/FreeLookCamera.h"

#include <algorithm>

#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/math/MathHelpers.h"

namespace engine {

void OrbitAxis::Update(float deltaTime) {
    if (inputAxisName.empty()) return;
    float input = LookAxes::Get(inputAxisName);
    if (invertInput) input = -input;
    // Input is a rate: 0.5 at a maximum speed of 300 over 0.02 s adds 3.
    value += input * maxSpeed * deltaTime;
    if (wrap) {
        const float span = maxValue - minValue;
        // With -180..180, a value of 190 becomes -180 + (370 mod 360) = -170. An empty or inverted
        // range is left unwrapped, which avoids a zero span.
        if (span > 0.f) value = minValue + math::Repeat(value - minValue, span);
    } else {
        value = math::Clamp(value, minValue, maxValue);
    }
}

FreeLookCamera::FreeLookCamera() {
    xAxis.minValue = -180.f;
    xAxis.maxValue = 180.f;
    xAxis.wrap = true;
    xAxis.maxSpeed = 300.f;
    xAxis.inputAxisName = "Mouse X";
    yAxis.value = 0.5f;
    yAxis.maxSpeed = 2.f;
    yAxis.inputAxisName = "Mouse Y";
    orbits[Top] = {3.f, 2.f};
    orbits[Middle] = {1.5f, 3.5f};
    orbits[Bottom] = {0.3f, 2.5f};
}

Transform* FreeLookCamera::follow() const {
    return m_follow ? m_follow->transform() : nullptr;
}
void FreeLookCamera::SetFollow(Transform* target) {
    // Holds the object instead of the transform; follow() looks the transform up on every call and
    // returns null once the reference is empty.
    m_follow = target ? target->gameObject() : nullptr;
}
Transform* FreeLookCamera::lookAt() const {
    return m_lookAt ? m_lookAt->transform() : nullptr;
}
void FreeLookCamera::SetLookAt(Transform* target) {
    m_lookAt = target ? target->gameObject() : nullptr;
}

void FreeLookCamera::OnEnable() {
    // A new serial on each enable makes a re-enabled rig the latest among equal priorities.
    m_enabledSerial = CameraSystem::Get().NextSerial();
    CameraSystem::Get().Add(*this);
}

void FreeLookCamera::OnDisable() {
    CameraSystem::Get().Remove(*this);
}

// Blends linearly within the lower or upper half. With the default orbits, y = 0.75 lies halfway
// between middle and top: height 2.25, radius 2.75.
Orbit FreeLookCamera::OrbitAt(float y) const {
    y = math::Clamp01(y);
    const Orbit& low = y < 0.5f ? orbits[Bottom] : orbits[Middle];
    const Orbit& high = y < 0.5f ? orbits[Middle] : orbits[Top];
    const float t = y < 0.5f ? y * 2.f : (y - 0.5f) * 2.f;
    return {math::Lerp(low.height, high.height, t), math::Lerp(low.radius, high.radius, t)};
}

Vector3 FreeLookCamera::RigPosition() const {
    const Transform* target = follow();
    if (!target) return transform()->position();
    const Orbit orbit = OrbitAt(yAxis.value);
    // The negative z puts the rig behind the target at angle 0. Only the yaw turns the offset; the
    // target's own rotation plays no part.
    return target->position() + Vector3(0, orbit.height, 0) +
           math::Euler(0, xAxis.value, 0) * Vector3(0, 0, -orbit.radius);
}

Quaternion FreeLookCamera::RigRotation() const {
    const Vector3 position = RigPosition();
    if (const Transform* target = lookAt()) {
        const Vector3 toTarget = target->position() - position;
        // A target at the rig's own position gives no direction, so the cases below decide.
        if (glm::length(toTarget) > 1e-6f) return math::LookRotation(toTarget);
    }
    if (follow()) return math::Euler(0, xAxis.value, 0);
    return transform()->rotation();
}

void FreeLookCamera::UpdateRig(float deltaTime) {
    xAxis.Update(deltaTime);
    yAxis.Update(deltaTime);
    // The axes have already moved, so input accumulates even while there is no target.
    if (!follow() && !lookAt()) return;
    // Both values are computed before the object moves, so they rest on the same state.
    const Vector3 position = RigPosition();
    const Quaternion rotation = RigRotation();
    transform()->SetPosition(position);
    transform()->SetRotation(rotation);
}

}  // namespace engine
