/*
 * Checks the geometry under the physics queries directly, with no scene or engine fixture: ray
 * casts, overlap tests and the push that frees a capsule from another shape. The first two run
 * through tables of named cases, and the name is printed when a case fails. Expected values follow
 * from the sizes of the shapes, so changing a helper's size means working them out again.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/physics/detail/Shapes.h"

namespace engine::physics_detail {
namespace {

Shape UnitBoxAt(const Vector3& center, const Quaternion& rotation = Quaternion(1, 0, 0, 0)) {
    Box box;
    box.center = center;
    // Rotating the three unit vectors gives the box its own axes in world space. The half size is
    // 0.5, so an unturned box reaches 0.5 from its center along each axis.
    for (int i = 0; i < 3; ++i) {
        Vector3 axis(0);
        axis[i] = 1;
        box.axis[i] = rotation * axis;
    }
    box.half = Vector3(0.5f);
    return Shape::MakeBox(box);
}

// A capsule whose two ends coincide is a sphere, so these cases run through the capsule code.
Shape Sphere(const Vector3& c, float r) {
    return Shape::MakeCapsule({c, c, r});
}

TEST(Shapes, RayEntersFromOutsideOnly) {
    struct Case {
        const char* name;
        Shape shape;
        Vector3 origin, direction;
        float maxDistance;
        bool hits;
        float distance;
        Vector3 normal;
    };
    const Shape upright = Shape::MakeCapsule({{0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f});
    // Distances run to the surface: the box at z = 5 is met at 5 - 0.5 = 4.5, so a limit of 4.4
    // misses it. The box turned by 45 degrees shows an edge at 5 - 0.7071, and a ray 0.1 to the
    // side meets the sloping face 0.1 further on.
    const Case cases[] = {
        {"box face", UnitBoxAt({0, 0, 5}), {0, 0, 0}, {0, 0, 1}, 100, true, 4.5f, {0, 0, -1}},
        {"box from above",
         UnitBoxAt({0, 0, 0}),
         {0, 10, 0},
         {0, -1, 0},
         100,
         true,
         9.5f,
         {0, 1, 0}},
        {"box too far", UnitBoxAt({0, 0, 5}), {0, 0, 0}, {0, 0, 1}, 4.4f, false, 0, {}},
        {"box behind", UnitBoxAt({0, 0, -5}), {0, 0, 0}, {0, 0, 1}, 100, false, 0, {}},
        {"inside box", UnitBoxAt({0, 0, 0}), {0, 0, 0}, {0, 0, 1}, 100, false, 0, {}},
        {"box missed", UnitBoxAt({0, 0, 5}), {0.6f, 0, 0}, {0, 0, 1}, 100, false, 0, {}},
        {"turned box face",
         UnitBoxAt({0, 0, 5}, math::Euler(0, 45, 0)),
         {0.1f, 0, 0},
         {0, 0, 1},
         100,
         true,
         5.f - 0.70710678f + 0.1f,
         glm::normalize(Vector3(1, 0, -1))},
        {"sphere", Sphere({0, 0, 10}, 2), {0, 0, 0}, {0, 0, 1}, 100, true, 8, {0, 0, -1}},
        {"inside sphere", Sphere({0, 0, 0}, 2), {0, 0, 1}, {0, 0, 1}, 100, false, 0, {}},
        {"capsule side", upright, {-5, 1, 0}, {1, 0, 0}, 100, true, 4.5f, {-1, 0, 0}},
        {"capsule top cap", upright, {0, 10, 0}, {0, -1, 0}, 100, true, 8, {0, 1, 0}},
        // Leaving through the feet: the landing ray from a controller's sole.
        {"capsule sole", upright, {0, 0, 0}, {0, -1, 0}, 100, false, 0, {}},
    };
    for (const Case& c : cases) {
        const auto hit = CastRay(c.shape, c.origin, glm::normalize(c.direction), c.maxDistance);
        ASSERT_EQ(c.hits, hit.has_value()) << c.name;
        // A miss has no distance or normal to compare; the zeros in those rows are only fillers.
        if (!hit) continue;
        EXPECT_NEAR(c.distance, hit->distance, 1e-4f) << c.name;
        EXPECT_NEAR(0.f, glm::length(c.normal - hit->normal), 1e-3f) << c.name;
    }
}

TEST(Shapes, OverlapOfEveryPairOfKinds) {
    struct Case {
        const char* name;
        Shape a, b;
        bool overlap;
    };
    const Shape standing = Shape::MakeCapsule({{0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f});
    // Touching counts as overlap. A unit box turned by 45 degrees reaches 0.7071 toward its
    // neighbor, so the two meet up to 0.5 + 0.7071 = 1.2071 apart: 1.2 overlaps and 1.3 does not.
    // In the edge to edge case the extents along x and y still overlap, and only the turned box's
    // own diagonal axis shows the gap.
    const Case cases[] = {
        {"boxes apart", UnitBoxAt({0, 0, 0}), UnitBoxAt({1.1f, 0, 0}), false},
        {"boxes touching", UnitBoxAt({0, 0, 0}), UnitBoxAt({1.f, 0, 0}), true},
        {"turned box reaching in", UnitBoxAt({0, 0, 0}),
         UnitBoxAt({1.2f, 0, 0}, math::Euler(0, 45, 0)), true},
        {"turned box clear", UnitBoxAt({0, 0, 0}), UnitBoxAt({1.3f, 0, 0}, math::Euler(0, 45, 0)),
         false},
        {"edge to edge clear", UnitBoxAt({0, 0, 0}),
         UnitBoxAt({1.05f, 1.05f, 0}, math::Euler(0, 0, 45)), false},
        {"spheres", Sphere({0, 0, 0}, 1), Sphere({1.9f, 0, 0}, 1), true},
        {"spheres apart", Sphere({0, 0, 0}, 1), Sphere({2.1f, 0, 0}, 1), false},
        {"capsule in box", standing, UnitBoxAt({0, 2.2f, 0}), true},
        {"capsule beside box", standing, UnitBoxAt({1.1f, 1, 0}), false},
        {"sphere by box corner", Sphere({0.75f, 0.75f, 0.75f}, 0.5f), UnitBoxAt({0, 0, 0}), true},
        {"sphere off box corner", Sphere({1.f, 1.f, 1.f}, 0.5f), UnitBoxAt({0, 0, 0}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.overlap, Overlap(c.a, c.b)) << c.name;
        // The answer must not depend on which shape comes first, also when the two are of
        // different kinds.
        EXPECT_EQ(c.overlap, Overlap(c.b, c.a)) << c.name << " (swapped)";
    }
}

TEST(Shapes, CapsulePenetrationPushesOutOfTheNearerSide) {
    const Capsule standing{{0, 0.45f, 0}, {0, 1.45f, 0}, 0.5f};  // its sole 0.05 below y = 0
    Box floor;
    floor.center = {0, -0.5f, 0};
    floor.half = {10, 0.5f, 10};
    // The normal points the way the capsule has to move, here up out of the floor, and the depth
    // is how far.
    const auto onFloor = CapsulePenetration(standing, Shape::MakeBox(floor));
    ASSERT_TRUE(onFloor);
    EXPECT_NEAR(0.05f, onFloor->depth, 1e-4f);
    EXPECT_NEAR(1.f, onFloor->normal.y, 1e-4f);

    // Its core inside the box: out through the closest face.
    Box block;
    block.center = {0.8f, 1, 0};
    block.half = {1, 1, 1};
    // The block's left face is at 0.8 - 1 = -0.2, so the core at x = 0 must go back 0.2 to reach
    // it, and the radius of 0.5 comes on top.
    const auto inside = CapsulePenetration(standing, Shape::MakeBox(block));
    ASSERT_TRUE(inside);
    EXPECT_NEAR(-1.f, inside->normal.x, 1e-4f);
    EXPECT_NEAR(0.5f + 0.2f, inside->depth, 1e-3f);

    // The radii add up to 1, so centers 1.1 apart leave a gap while 0.9 gives a depth of 0.1.
    EXPECT_FALSE(CapsulePenetration(standing, Sphere({1.1f, 1, 0}, 0.5f)));
    const auto sphere = CapsulePenetration(standing, Sphere({0.9f, 1, 0}, 0.5f));
    ASSERT_TRUE(sphere);
    EXPECT_NEAR(0.1f, sphere->depth, 1e-4f);
    EXPECT_NEAR(-1.f, sphere->normal.x, 1e-4f);
}

}  // namespace
}  // namespace engine::physics_detail
