/*
 * Geometry of boxes and capsules: where a ray enters them, whether two of them overlap, and how to
 * push a capsule out of another shape. The functions keep no state; those that take two shapes
 * expect both in the same space. A capsule is a core segment with a radius, so its overlap and
 * penetration tests come down to the nearest points between that segment and the other shape. Box
 * axes must be perpendicular and of unit length, and ray directions of unit length; the math
 * relies on it and nothing here normalizes them.
 */
#include "engine/physics/detail/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics_detail {

namespace {

// Used for squared lengths as well as plain numbers. As a squared length it stands for a length of
// about 0.0003.
constexpr float kEpsilon = 1e-7f;

float LengthSquared(const Vector3& v) {
    return glm::dot(v, v);
}

// Where a ray from outside first meets a sphere; none from inside.
std::optional<float> RaySphere(const Vector3& origin, const Vector3& dir, const Vector3& center,
                               float r) {
    // Puts the ray into the sphere's equation, which for a unit dir gives t*t + 2*b*t + c = 0, and
    // returns the nearer root. Aimed at the center from 5 units away with r = 1: b = -5, c = 24,
    // disc = 1, so t = 4.
    const Vector3 m = origin - center;
    const float c = glm::dot(m, m) - r * r;
    if (c <= 0.f) return std::nullopt;
    const float b = glm::dot(m, dir);
    if (b > 0.f) return std::nullopt;  // outside and pointing away
    const float disc = b * b - c;
    if (disc < 0.f) return std::nullopt;
    return -b - std::sqrt(disc);
}

// Each pair of opposite faces bounds a slab that the ray crosses from t1 to t2. The ray is in the
// box while it is in all three slabs, so it enters at the largest t1 and leaves at the smallest
// t2. From x = -5 along +x, a box of half size 1 at the origin gives t1 = 4, t2 = 6 and the normal
// -x.
std::optional<RayContact> RayBox(const Box& box, const Vector3& origin, const Vector3& dir,
                                 float maxDistance) {
    const Vector3 rel = origin - box.center;
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    Vector3 normal(0);
    for (int i = 0; i < 3; ++i) {
        const float o = glm::dot(rel, box.axis[i]);
        const float d = glm::dot(dir, box.axis[i]);
        const float h = box.half[i];
        // The ray runs along this slab, and dividing by d would blow up. It is either outside the
        // slab for its whole length, a miss, or inside it, and then this axis sets no limit.
        if (std::fabs(d) < kEpsilon) {
            if (std::fabs(o) > h) return std::nullopt;
            continue;
        }
        float t1 = (-h - o) / d, t2 = (h - o) / d;
        // Entering through the face the ray points into.
        Vector3 faceNormal = d > 0.f ? -box.axis[i] : box.axis[i];
        // A negative d makes the face at +h the nearer one. The normal was already chosen by the
        // sign of d, so the swap does not disturb it.
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tEnter) {
            tEnter = t1;
            normal = faceNormal;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return std::nullopt;
    }
    // A negative entry means that the ray starts inside the box or has left the box behind it;
    // neither counts as a hit.
    if (tEnter < 0.f || tEnter > maxDistance) return std::nullopt;
    return RayContact{tEnter, normal};
}

std::optional<RayContact> RayCapsule(const Capsule& cap, const Vector3& origin, const Vector3& dir,
                                     float maxDistance) {
    const Vector3 onAxis = ClosestPointOnSegment(cap.a, cap.b, origin);
    // Needed because the pieces are tested one by one below: a ray starting in one end sphere
    // could otherwise report the other sphere's surface, which lies inside the capsule.
    if (LengthSquared(origin - onAxis) <= cap.radius * cap.radius) return std::nullopt;  // inside
    // The capsule is the union of a cylinder and two end spheres; the first
    // entry into the union is the earliest entry into any of them.
    float best = std::numeric_limits<float>::infinity();
    Vector3 bestNormal(0);
    const Vector3 ab = cap.b - cap.a;
    const float abLength2 = LengthSquared(ab);
    // Taking away the parts along ab leaves a flat problem, a ray against a circle, solved by the
    // quadratic. s is the place along the core, 0 at a and 1 at b; an entry outside that range is
    // left to the end spheres. A capsule with almost no length is tested as spheres only.
    if (abLength2 > kEpsilon) {
        const Vector3 m = origin - cap.a;
        const float md = glm::dot(m, ab) / abLength2;
        const float nd = glm::dot(dir, ab) / abLength2;
        const Vector3 dPerp = dir - ab * nd;
        const Vector3 mPerp = m - ab * md;
        const float qa = glm::dot(dPerp, dPerp);
        const float qb = 2.f * glm::dot(mPerp, dPerp);
        const float qc = glm::dot(mPerp, mPerp) - cap.radius * cap.radius;
        // With qa near zero the ray runs along the core and can enter only through an end sphere.
        if (qa > kEpsilon) {
            const float disc = qb * qb - 4.f * qa * qc;
            if (disc >= 0.f) {
                const float t = (-qb - std::sqrt(disc)) / (2.f * qa);
                const float s = md + t * nd;
                if (t >= 0.f && s >= 0.f && s <= 1.f) {
                    best = t;
                    const Vector3 p = origin + dir * t;
                    bestNormal = glm::normalize(p - (cap.a + ab * s));
                }
            }
        }
    }
    for (const Vector3& center : {cap.a, cap.b}) {
        if (auto t = RaySphere(origin, dir, center, cap.radius); t && *t < best) {
            best = *t;
            bestNormal = glm::normalize(origin + dir * *t - center);
        }
    }
    // No entry leaves best infinite, which an unlimited ray must not take for a hit.
    if (std::isinf(best) || best > maxDistance) return std::nullopt;
    return RayContact{best, bestNormal};
}

// Two boxes are apart exactly when their projections on some axis do not meet, and it is enough to
// try 15 axes: the three face normals of each box and the nine cross products of their edges. One
// separating axis settles it.
bool BoxesOverlap(const Box& a, const Box& b) {
    const Vector3 between = b.center - a.center;
    auto separated = [&](const Vector3& axis) {
        if (LengthSquared(axis) < 1e-10f) return false;  // parallel edges: covered by the face axes
        // ra and rb are half the width of each box's projection. They grow with the length of axis
        // just as the center distance does, so the cross products need not be normalized.
        float ra = 0.f, rb = 0.f;
        for (int k = 0; k < 3; ++k) {
            ra += a.half[k] * std::fabs(glm::dot(a.axis[k], axis));
            rb += b.half[k] * std::fabs(glm::dot(b.axis[k], axis));
        }
        // The small margin makes boxes that just touch count as overlapping in spite of rounding.
        return std::fabs(glm::dot(between, axis)) > ra + rb + 1e-6f;
    };
    for (int i = 0; i < 3; ++i) {
        if (separated(a.axis[i]) || separated(b.axis[i])) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (separated(glm::cross(a.axis[i], b.axis[j]))) return false;
        }
    }
    return true;
}

}  // namespace

Shape Shape::MakeBox(const Box& box) {
    Shape s;
    s.kind = Kind::Box;
    s.box = box;
    return s;
}

Shape Shape::MakeCapsule(const Capsule& capsule) {
    Shape s;
    s.kind = Kind::Capsule;
    s.capsule = capsule;
    return s;
}

Bounds ShapeBounds(const Shape& s) {
    if (s.kind == Shape::Kind::Capsule) {
        const Vector3 r(s.capsule.radius);
        return Bounds::FromMinMax(glm::min(s.capsule.a, s.capsule.b) - r,
                                  glm::max(s.capsule.a, s.capsule.b) + r);
    }
    Bounds b;
    b.center = s.box.center;
    // Each extent adds up how far the three box axes reach in that direction. A box of half size 1
    // turned 45 degrees about y has an x extent of 0.707 + 0 + 0.707, about 1.414.
    for (int k = 0; k < 3; ++k) {
        b.extents[k] = s.box.half.x * std::fabs(s.box.axis[0][k]) +
                       s.box.half.y * std::fabs(s.box.axis[1][k]) +
                       s.box.half.z * std::fabs(s.box.axis[2][k]);
    }
    return b;
}

// Projects p onto the line and clamps the result to the ends. A segment of almost no length gives
// a, which avoids a division by zero.
Vector3 ClosestPointOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    const Vector3 ab = b - a;
    const float length2 = LengthSquared(ab);
    if (length2 <= kEpsilon) return a;
    const float t = std::clamp(glm::dot(p - a, ab) / length2, 0.f, 1.f);
    return a + ab * t;
}

// s and t are places on the two segments, from 0 to 1. s is solved for the endless lines and
// clamped, and t follows from it; if t leaves its segment, it is clamped and s is solved again for
// that end. For (0,0,0)-(2,0,0) and (3,1,0)-(3,4,0), s = 1.5 becomes 1, t = -1/3 becomes 0, and
// the nearest points are (2,0,0) and (3,1,0).
void ClosestPointsOfSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2,
                             const Vector3& q2, Vector3& onFirst, Vector3& onSecond) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = LengthSquared(d1), e = LengthSquared(d2), f = glm::dot(d2, r);
    float s = 0.f, t = 0.f;
    if (a <= kEpsilon && e <= kEpsilon) {
        // Both are points.
    } else if (a <= kEpsilon) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kEpsilon) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denominator = a * e - b * b;
            // Parallel segments make the denominator zero and have no single nearest pair.
            // Starting from s = 0 will do, since t and the clamps below find a matching pair.
            s = denominator > kEpsilon ? std::clamp((b * f - c * e) / denominator, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            if (t < 0.f) {
                t = 0.f;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1.f) {
                t = 1.f;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    onFirst = p1 + d1 * s;
    onSecond = p2 + d2 * t;
}

// Clamps p's coordinate along each box axis to the half size. A point inside the box comes back as
// itself, so its distance is 0, not the depth below a face.
Vector3 ClosestPointOnBox(const Box& box, const Vector3& p) {
    const Vector3 rel = p - box.center;
    Vector3 out = box.center;
    for (int i = 0; i < 3; ++i) {
        out += box.axis[i] * std::clamp(glm::dot(rel, box.axis[i]), -box.half[i], box.half[i]);
    }
    return out;
}

float SegmentToBox(const Box& box, const Vector3& a, const Vector3& b, Vector3& onSegment,
                   Vector3& onBox) {
    // The distance from a convex box along a segment is convex in the
    // segment's parameter, so a golden-section search finds its minimum.
    auto distance2 = [&](float t) {
        const Vector3 p = a + (b - a) * t;
        return LengthSquared(p - ClosestPointOnBox(box, p));
    };
    float lo = 0.f, hi = 1.f;
    if (LengthSquared(b - a) > kEpsilon) {
        // With this ratio one of the two inner samples can be used again after each cut, so a turn
        // costs one new distance. 48 turns would shrink the range to about 1e-10, finer than a
        // float can tell apart near 1.
        constexpr float kRatio = 0.6180339887f;
        float x1 = hi - kRatio * (hi - lo), x2 = lo + kRatio * (hi - lo);
        float f1 = distance2(x1), f2 = distance2(x2);
        for (int i = 0; i < 48; ++i) {
            if (f1 <= f2) {
                hi = x2;
                x2 = x1;
                f2 = f1;
                x1 = hi - kRatio * (hi - lo);
                f1 = distance2(x1);
            } else {
                lo = x1;
                x1 = x2;
                f1 = f2;
                x2 = lo + kRatio * (hi - lo);
                f2 = distance2(x2);
            }
        }
    }
    float t = (lo + hi) * 0.5f;
    // The ends are candidates too: the search brackets an interior minimum.
    for (float end : {0.f, 1.f}) {
        if (distance2(end) < distance2(t)) t = end;
    }
    onSegment = a + (b - a) * t;
    onBox = ClosestPointOnBox(box, onSegment);
    return std::sqrt(LengthSquared(onSegment - onBox));
}

std::optional<RayContact> CastRay(const Shape& shape, const Vector3& origin,
                                  const Vector3& direction, float maxDistance) {
    if (LengthSquared(direction) < kEpsilon) return std::nullopt;
    return shape.kind == Shape::Kind::Box
               ? RayBox(shape.box, origin, direction, maxDistance)
               : RayCapsule(shape.capsule, origin, direction, maxDistance);
}

bool Overlap(const Shape& first, const Shape& second) {
    using K = Shape::Kind;
    if (first.kind == K::Box && second.kind == K::Box) return BoxesOverlap(first.box, second.box);
    if (first.kind == K::Capsule && second.kind == K::Capsule) {
        Vector3 p, q;
        ClosestPointsOfSegments(first.capsule.a, first.capsule.b, second.capsule.a,
                                second.capsule.b, p, q);
        // Compared as squares, which saves the root. Touching counts as overlap, here and in the
        // box case below.
        const float reach = first.capsule.radius + second.capsule.radius;
        return LengthSquared(p - q) <= reach * reach;
    }
    const Box& box = first.kind == K::Box ? first.box : second.box;
    const Capsule& cap = first.kind == K::Capsule ? first.capsule : second.capsule;
    Vector3 onSegment, onBox;
    return SegmentToBox(box, cap.a, cap.b, onSegment, onBox) <= cap.radius;
}

// Finds the push that frees mover: its direction, from other toward mover, then the depth, the
// contact point and the normal of the surface met. Shapes that only touch give nothing, although
// Overlap counts them. A capsule of radius 0.5 whose core is 0.3 from a box has a depth of 0.2.
std::optional<Penetration> CapsulePenetration(const Capsule& mover, const Shape& other) {
    if (other.kind == Shape::Kind::Capsule) {
        Vector3 p, q;
        ClosestPointsOfSegments(mover.a, mover.b, other.capsule.a, other.capsule.b, p, q);
        const float reach = mover.radius + other.capsule.radius;
        const float distance = std::sqrt(LengthSquared(p - q));
        if (distance >= reach) return std::nullopt;
        // Core segments that cross leave no direction to normalize, so the push goes straight up
        // instead of dividing by zero.
        const Vector3 normal = distance > 1e-6f ? (p - q) / distance : Vector3(0, 1, 0);
        return Penetration{normal, reach - distance, q + normal * other.capsule.radius, normal};
    }
    Vector3 onSegment, onBox;
    const float distance = SegmentToBox(other.box, mover.a, mover.b, onSegment, onBox);
    if (distance >= mover.radius) return std::nullopt;
    if (distance > 1e-6f) {
        const Vector3 normal = (onSegment - onBox) / distance;
        // At an edge or corner the push direction slants between faces, so the surface is reported
        // apart from it: of the faces that onBox lies on, the one pointing most upward. For a box
        // of half size 1 touched at (1, 1, 0), both +x and +y qualify and +y wins. The start value
        // -2 is below the y of any unit vector, so the first face found is taken.
        Vector3 surface = normal;
        float bestUp = -2.f;
        const Vector3 rel = onBox - other.box.center;
        for (int i = 0; i < 3; ++i) {
            const float local = glm::dot(rel, other.box.axis[i]);
            // Not on this pair of faces; the 1e-4 allows for rounding in onBox.
            if (std::fabs(local) < other.box.half[i] - 1e-4f) continue;
            const Vector3 face = other.box.axis[i] * (local < 0.f ? -1.f : 1.f);
            if (face.y > bestUp) {
                bestUp = face.y;
                surface = face;
            }
        }
        return Penetration{normal, mover.radius - distance, onBox, surface};
    }
    // The capsule's core is inside the box: leave through the nearest face.
    const Vector3 rel = onSegment - other.box.center;
    int bestAxis = 0;
    float bestGap = std::numeric_limits<float>::infinity();
    float bestSign = 1.f;
    for (int i = 0; i < 3; ++i) {
        const float local = glm::dot(rel, other.box.axis[i]);
        // How far the point is from the nearer of this axis's two faces; its sign along the axis
        // tells which one.
        const float gap = other.box.half[i] - std::fabs(local);
        if (gap < bestGap) {
            bestGap = gap;
            bestAxis = i;
            bestSign = local < 0.f ? -1.f : 1.f;
        }
    }
    const Vector3 normal = other.box.axis[bestAxis] * bestSign;
    // The point onSegment has to travel bestGap to reach the face, and the radius more for the
    // capsule's surface around it to clear. At 0.2 below the face with radius 0.5 the depth is
    // 0.7.
    return Penetration{normal, mover.radius + bestGap, onSegment + normal * bestGap, normal};
}

}  // namespace engine::physics_detail
