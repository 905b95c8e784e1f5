#pragma once
// A virtual camera of the free-look rig. It orbits its follow target on
// three stacked orbits (bottom, middle, top) and looks at its look-at target.
// The horizontal axis is the orbit angle in degrees about the world up axis
// (0: behind the target looking along world +Z); the vertical axis picks the
// height between the bottom orbit (0), the middle (0.5) and the top (1).
//
// Every frame, after LateUpdate, each active rig reads its axes from the
// LookAxes source (value += input x maxSpeed x frame time, negated when
// inverted) and moves its own object to the pose it computes. A camera with a
// CameraRigDriver then takes that pose (see CameraRigDriver.h).

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {

class Transform;

struct OrbitAxis {
    float value = 0.f;
    bool invertInput = false;
    // Units of value per second at an input of 1.
    float maxSpeed = 0.f;
    // The look axis that feeds it; empty: no input.
    std::string inputAxisName;
    float minValue = 0.f;
    float maxValue = 1.f;
    // Wraps from one end to the other (an angle) instead of stopping.
    bool wrap = false;

    void Update(float deltaTime);
};

struct Orbit {
    float height = 0.f;  // above the follow target
    float radius = 1.f;  // horizontal distance from it
};

class FreeLookCamera : public Component {
public:
    enum OrbitIndex { Top = 0, Middle = 1, Bottom = 2 };

    FreeLookCamera();

    Transform* follow() const;
    void SetFollow(Transform* target);
    Transform* lookAt() const;
    void SetLookAt(Transform* target);

    OrbitAxis xAxis;  // orbit angle, degrees, -180..180, wraps
    OrbitAxis yAxis;  // 0..1 from the bottom orbit to the top
    Orbit orbits[3];
    // The driver follows the enabled rig with the highest priority.
    int priority = 10;

    // The pose for the current axes and targets; the object's own pose for a
    // rig without a follow target.
    Vector3 RigPosition() const;
    Quaternion RigRotation() const;
    // Reads the axes for this frame and moves the object to the pose.
    void UpdateRig(float deltaTime);

    std::uint64_t enabledSerial() const { return m_enabledSerial; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Orbit OrbitAt(float y) const;

    Ref<GameObject> m_follow;
    Ref<GameObject> m_lookAt;
    std::uint64_t m_enabledSerial = 0;
};

}  // namespace engine
