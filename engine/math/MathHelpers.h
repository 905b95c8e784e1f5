#pragma once
// The interpolation and rotation toolbox game code uses, on top of the
// rotation conventions of the transform (Euler, EulerAngles, LookRotation).
// Angles are degrees; "clamped" variants keep t in 0..1.

#include "engine/core/Math.h"
#include "engine/core/Types.h"

namespace engine::math {

float Clamp(float value, float min, float max);
float Clamp01(float value);

float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to 0..1; 0 when a equals b.
float InverseLerp(float a, float b, float value);
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
Color Lerp(const Color& a, const Color& b, float t);
Color LerpUnclamped(const Color& a, const Color& b, float t);

// Steps toward the target by at most maxDelta and never past it.
float MoveTowards(float current, float target, float maxDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);

// value wrapped into [0, length).
float Repeat(float value, float length);
// The shortest signed turn from one angle to another, in (-180, 180].
float DeltaAngle(float current, float target);

// Float comparison with a tolerance relative to the magnitudes, so that
// values computed along different paths still compare equal.
bool Approximately(float a, float b);
// Within 1e-5 of each other.
bool Approximately(const Vector3& a, const Vector3& b);
// The same rotation (q and -q included).
bool Approximately(const Quaternion& a, const Quaternion& b);

// The angle between two directions, 0..180.
float Angle(const Vector3& from, const Vector3& to);
// The angle of the turn between two rotations, 0..180.
float Angle(const Quaternion& a, const Quaternion& b);

Quaternion AngleAxis(float degrees, const Vector3& axis);
// The shortest rotation that turns `from` to `to`.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
// Spherical interpolation along the shorter arc.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
// Turns from `from` toward `to` by at most maxDegrees, never past it.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
// `point` turned about the axis through `pivot`.
Vector3 RotateAround(const Vector3& point, const Vector3& pivot, const Vector3& axis,
                     float degrees);

// Translation, then rotation, then scale applied to a point (scale first).
Matrix4x4 TRS(const Vector3& translation, const Quaternion& rotation, const Vector3& scale);
Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& point);
Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& direction);

}  // namespace engine::math
