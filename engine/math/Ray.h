#pragma once
// A half-line from an origin along a unit direction.

#include "engine/core/Types.h"

namespace engine {

struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};

    Ray() = default;
    // The direction is normalised; a zero direction stays zero and hits nothing.
    Ray(const Vector3& origin_, const Vector3& direction_);

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

inline Ray::Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_) {
    const float length = glm::length(direction_);
    direction = length > 0.f ? direction_ / length : Vector3(0);
}

}  // namespace engine
