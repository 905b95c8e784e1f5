/*
 * Does box arithmetic on a centre and half-size pair, going over to corner points where comparing
 * is easier and back through FromMinMax.
 */
#include "engine/math/Bounds.h"

#include <cmath>

namespace engine {

// Corners at 0 and 10 give centre 5 and extents 5. A min above max gives negative extents, and
// such a box contains no point.
Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) {
    Bounds b;
    b.center = (min + max) * 0.5f;
    b.extents = (max - min) * 0.5f;
    return b;
}

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z &&
           hi.z >= olo.z;
}

// A default box is the point at the origin, not an empty box, so growing one takes in the origin
// too.
void Bounds::Encapsulate(const Vector3& p) {
    *this = FromMinMax(glm::min(min(), p), glm::max(max(), p));
}

void Bounds::Encapsulate(const Bounds& o) {
    *this = FromMinMax(glm::min(min(), o.min()), glm::max(max(), o.max()));
}

void Bounds::Expand(float amount) {
    extents += Vector3(amount * 0.5f);
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const {
    return glm::clamp(p, min(), max());
}

Bounds Bounds::Transformed(const Matrix4x4& m, const Bounds& b) {
    Bounds out;
    out.center = Vector3(m * Vector4(b.center, 1.f));
    // Each world extent is the sum of the local extents projected on it.
    for (int row = 0; row < 3; ++row) {
        // Absolute values keep turned axes from cancelling out: a quarter turn about z takes
        // extents (2, 1, 1) to (1, 2, 1).
        out.extents[row] = std::fabs(m[0][row]) * b.extents.x + std::fabs(m[1][row]) * b.extents.y +
                           std::fabs(m[2][row]) * b.extents.z;
    }
    return out;
}

}  // namespace engine
