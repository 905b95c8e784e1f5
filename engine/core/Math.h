#pragma once
// Rotation conventions the transform needs; the wider math toolbox builds on these.

#include "engine/core/Types.h"

namespace engine::math {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.f;
constexpr float kRad2Deg = 180.f / kPi;

// Euler angles in degrees, applied Z first, then X, then Y (roll, pitch, yaw).
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
// The inverse of Euler, each angle in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
// A rotation whose forward (+Z) looks along `forward` with its up near `up`.
// A zero forward gives the identity.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));

inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kRight{1, 0, 0};

}  // namespace engine::math
