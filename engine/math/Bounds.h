#pragma once
// An axis-aligned box in world space (renderer and collider bounds).

#include "engine/core/Types.h"

namespace engine {

struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};  // half the size

    Bounds() = default;
    Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}
    static Bounds FromMinMax(const Vector3& min, const Vector3& max);

    Vector3 size() const { return extents * 2.f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }

    // Boundary points count as inside.
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grows the size by `amount` on every axis.
    void Expand(float amount);
    Vector3 ClosestPoint(const Vector3& point) const;

    // The world box around local `bounds` moved by `localToWorld`.
    static Bounds Transformed(const Matrix4x4& localToWorld, const Bounds& bounds);
};

}  // namespace engine
