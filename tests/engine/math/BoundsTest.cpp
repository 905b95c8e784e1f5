/*
 * Checks an axis-aligned box built from a centre and a full size, first growing one box step by
 * step, so that later expectations rest on earlier calls, then transforming another.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/MathHelpers.h"

namespace engine {
namespace {

TEST(Bounds, ContainsIntersectsAndGrows) {
    Bounds b(Vector3(0, 1, 0), Vector3(2, 2, 2));
    EXPECT_EQ(Vector3(-1, 0, -1), b.min());
    EXPECT_EQ(Vector3(1, 2, 1), b.max());
    EXPECT_TRUE(b.Contains(Vector3(1, 2, 1)));
    EXPECT_FALSE(b.Contains(Vector3(1.01f, 1, 0)));
    // This box spans x from 1 to 3, so the two share only the face at x = 1; touching counts as
    // intersecting.
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(2, 1, 0), Vector3(2, 2, 2))));
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(2.1f, 1, 0), Vector3(2, 2, 2))));

    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(Vector3(-1, 0, -1), b.min());
    EXPECT_EQ(Vector3(3, 2, 1), b.max());
    // The amount is added to the whole size, half on each side: x goes from -1..3 to -2..4, hence
    // the closest point at x = 4.
    b.Expand(2);
    EXPECT_EQ(Vector3(6, 4, 4), b.size());
    EXPECT_EQ(Vector3(4, 1, 0), b.ClosestPoint(Vector3(9, 1, 0)));
}

TEST(Bounds, TransformedBoxEnclosesTheTurnedBox) {
    // A 2 x 2 x 4 box turned 90 degrees about up and moved: 4 wide, 2 deep.
    const Matrix4x4 m = math::TRS(Vector3(5, 0, 0), math::Euler(0, 90, 0), Vector3(1));
    const Bounds world = Bounds::Transformed(m, Bounds(Vector3(0), Vector3(2, 2, 4)));
    EXPECT_NEAR(5.f, world.center.x, 1e-5f);
    EXPECT_NEAR(4.f, world.size().x, 1e-5f);
    EXPECT_NEAR(2.f, world.size().y, 1e-5f);
    EXPECT_NEAR(2.f, world.size().z, 1e-5f);
}

}  // namespace
}  // namespace engine
