#pragma once
// World-space collision shapes and the few tests the physics needs. Every
// collider reduces to a box (oriented) or a capsule (a segment with a radius;
// a sphere is a capsule of zero length).

#include <optional>

#include "engine/core/Types.h"
#include "engine/math/Bounds.h"

namespace engine::physics_detail {

struct Box {
    Vector3 center{0};
    Vector3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // unit, orthogonal
    Vector3 half{0};
};

struct Capsule {
    Vector3 a{0}, b{0};
    float radius = 0.f;
};

struct Shape {
    enum class Kind { Box, Capsule };
    Kind kind = Kind::Box;
    Box box;
    Capsule capsule;

    static Shape MakeBox(const Box& box);
    static Shape MakeCapsule(const Capsule& capsule);
};

Bounds ShapeBounds(const Shape& shape);

struct RayContact {
    float distance;
    Vector3 normal;
};
// The first point where a ray from outside enters the shape. A ray that
// starts inside (or on the surface, leaving) finds nothing.
std::optional<RayContact> CastRay(const Shape& shape, const Vector3& origin,
                                  const Vector3& direction, float maxDistance);

// The volumes share a point (touching counts).
bool Overlap(const Shape& first, const Shape& second);

struct Penetration {
    Vector3 normal;  // unit, from the other shape toward the capsule
    float depth;     // how far the capsule must move along it to be free
    Vector3 point;   // the contact on the other shape's surface
    // The other shape's own surface there: at a box's edge, the face that
    // faces most upward, so that the edge of a step reads as its top.
    Vector3 surfaceNormal;
};
std::optional<Penetration> CapsulePenetration(const Capsule& mover, const Shape& other);

// Closest points, exposed for the tests of this file.
Vector3 ClosestPointOnSegment(const Vector3& a, const Vector3& b, const Vector3& p);
void ClosestPointsOfSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2,
                             const Vector3& q2, Vector3& onFirst, Vector3& onSecond);
Vector3 ClosestPointOnBox(const Box& box, const Vector3& p);
// Returns the distance between the segment and the box (0 when they meet).
float SegmentToBox(const Box& box, const Vector3& a, const Vector3& b, Vector3& onSegment,
                   Vector3& onBox);

}  // namespace engine::physics_detail
