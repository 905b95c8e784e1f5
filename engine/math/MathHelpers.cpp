/*
 * Stateless functions for interpolating, stepping, comparing and rotating. Clamped forms limit t
 * through Clamp01, while the Unclamped ones let it run past the ends. The quaternion functions
 * build on each other: RotateTowards measures with Angle and moves with SlerpUnclamped, which
 * Slerp uses too.
 */
#include "engine/math/MathHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::math {

float Clamp(float value, float min, float max) {
    return std::max(min, std::min(max, value));
}
float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.f;
    return Clamp01((value - a) / (b - a));
}

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

Color LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
Color Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself within reach makes repeated steps end on it exactly: 2 toward 10 by
    // 3 goes 5, 8, 10.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float distance = glm::length(delta);
    if (distance <= maxDistanceDelta || distance == 0.f) return target;
    return current + delta / distance * maxDistanceDelta;
}

float Repeat(float value, float length) {
    if (length <= 0.f) return 0.f;
    // floor, unlike a truncating remainder, brings negatives up: -30 over 360 gives -30 + 360 =
    // 330. For a tiny negative value the sum can round to length itself, which the next line folds
    // to 0.
    float r = value - std::floor(value / length) * length;
    if (r >= length) r = 0.f;  // rounding at the top end
    return r;
}

float DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it stays 340 and becomes -20.
    float delta = Repeat(target - current, 360.f);
    if (delta > 180.f) delta -= 360.f;
    return delta;
}

bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // The fixed floor, about 9.5e-7, takes over near zero, where a purely relative tolerance would
    // shrink to nothing; at 1000 the tolerance is about 0.001.
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8);
}

bool Approximately(const Vector3& a, const Vector3& b) {
    const Vector3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

bool Approximately(const Quaternion& a, const Quaternion& b) {
    // The dot product is the cosine of half the turn, so this limit accepts rotations up to about
    // 0.16 degrees apart.
    return std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))) > 1.f - 1e-6f;
}

float Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f) return 0.f;
    // Rounding can push the ratio just past 1, where acos gives NaN.
    const float cosine = Clamp(glm::dot(from, to) / denominator, -1.f, 1.f);
    return std::acos(cosine) * kRad2Deg;
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
    // Turns below about 0.16 degrees count as exactly 0, which RotateTowards tests before dividing
    // by the angle.
    if (d > 1.f - 1e-6f) return 0.f;
    return 2.f * std::acos(d) * kRad2Deg;
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const float length = glm::length(axis);
    if (length < 1e-9f) return Quaternion(1, 0, 0, 0);
    return glm::angleAxis(degrees * kDeg2Rad, axis / length);
}

Quaternion FromToRotation(const Vector3& fromIn, const Vector3& toIn) {
    const float lf = glm::length(fromIn), lt = glm::length(toIn);
    if (lf < 1e-9f || lt < 1e-9f) return Quaternion(1, 0, 0, 0);
    const Vector3 from = fromIn / lf, to = toIn / lt;
    const float cosine = glm::dot(from, to);
    if (cosine > 1.f - 1e-6f) return Quaternion(1, 0, 0, 0);
    if (cosine < -1.f + 1e-6f) {
        // Opposite directions: half a turn about any perpendicular axis.
        Vector3 axis = glm::cross(kRight, from);
        // When from lies along kRight the first cross product vanishes, and kUp supplies the axis
        // instead.
        if (glm::length(axis) < 1e-6f) axis = glm::cross(kUp, from);
        return glm::angleAxis(kPi, glm::normalize(axis));
    }
    const Vector3 axis = glm::cross(from, to);
    // s is twice the cosine of the half angle, so no trigonometry is needed. For a right angle s
    // is 1.414, w is 0.707 and the axis part is 1 / 1.414 = 0.707 long.
    const float s = std::sqrt((1.f + cosine) * 2.f);
    return glm::normalize(Quaternion(s * 0.5f, axis.x / s, axis.y / s, axis.z / s));
}

Quaternion SlerpUnclamped(const Quaternion& aIn, const Quaternion& bIn, float t) {
    const Quaternion a = glm::normalize(aIn);
    Quaternion b = glm::normalize(bIn);
    float cosine = glm::dot(a, b);
    // b and -b are the same rotation; taking the one with the positive dot product gives the
    // shorter arc.
    if (cosine < 0.f) {
        b = -b;
        cosine = -cosine;
    }
    // Nearly equal rotations make sin(angle) close to 0, so a straight blend replaces the division
    // by it.
    if (cosine > 1.f - 1e-6f) return glm::normalize(a + (b - a) * t);
    const float angle = std::acos(std::min(cosine, 1.f));
    const float s = std::sin(angle);
    return glm::normalize((a * std::sin((1.f - t) * angle) + b * std::sin(t * angle)) / s);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.f) return glm::normalize(to);
    // With 90 degrees between them and a limit of 30, t is 1/3.
    return SlerpUnclamped(from, to, std::min(1.f, maxDegrees / angle));
}

Vector3 RotateAround(const Vector3& point, const Vector3& pivot, const Vector3& axis,
                     float degrees) {
    return pivot + AngleAxis(degrees, axis) * (point - pivot);
}

Matrix4x4 TRS(const Vector3& translation, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 m = glm::translate(Matrix4x4(1.f), translation);
    m = m * glm::mat4_cast(glm::normalize(rotation));
    return glm::scale(m, scale);
}

Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& point) {
    const Vector4 p = m * Vector4(point, 1.f);
    // Affine matrices leave w at 1 and need no division; a projective one is divided by w, except
    // at w = 0.
    return p.w != 0.f && p.w != 1.f ? Vector3(p) / p.w : Vector3(p);
}

Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& direction) {
    // w = 0 leaves the translation out, while rotation and scale still apply.
    return Vector3(m * Vector4(direction, 0.f));
}

}  // namespace engine::math
