/*
 * Pins down the conventions of the math helpers with small worked values: interpolation, float
 * comparison, rotations and transform matrices. Angles are in degrees, and a positive turn about
 * up takes forward to the right. Rotations are compared through Approximately, which ignores the
 * sign of a quaternion, while vectors go through ExpectNear with a fixed tolerance.
 */
#include <gtest/gtest.h>

#include "engine/math/MathHelpers.h"

namespace engine::math {
namespace {

// Compares each component on its own, so a failure names the axis that is off; the tolerance is
// absolute and does not grow with the vectors.
void ExpectNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

TEST(Interpolation, ClampedAndUnclampedLerpDifferOnlyOutsideTheRange) {
    struct Case {
        float t, clamped, unclamped;
    };
    for (const Case& c : {Case{-0.5f, 10, 5}, Case{0, 10, 10}, Case{0.25f, 12.5f, 12.5f},
                          Case{1, 20, 20}, Case{1.5f, 20, 25}}) {
        EXPECT_FLOAT_EQ(c.clamped, Lerp(10.f, 20.f, c.t)) << c.t;
        EXPECT_FLOAT_EQ(c.unclamped, LerpUnclamped(10.f, 20.f, c.t)) << c.t;
    }
    ExpectNear({2, 4, 6}, Lerp(Vector3(0), Vector3(4, 8, 12), 0.5f));
    // A factor of 3 is clamped to 1 and gives the end point; the unclamped call below goes on to
    // three times the distance.
    ExpectNear({4, 8, 12}, Lerp(Vector3(0), Vector3(4, 8, 12), 3.f));
    ExpectNear({12, 24, 36}, LerpUnclamped(Vector3(0), Vector3(4, 8, 12), 3.f));
    EXPECT_EQ(Color(0.5f, 0.25f, 0, 1), Lerp(Color(0, 0, 0, 1), Color(1, 0.5f, 0, 1), 0.5f));
    EXPECT_EQ(Color(1, 0.5f, 0, 1), Lerp(Color(0, 0, 0, 1), Color(1, 0.5f, 0, 1), 2.f));
    EXPECT_FLOAT_EQ(0.75f, InverseLerp(10, 20, 17.5f));
    // Equal ends leave no range to divide by, and the result is 0 whatever the value.
    EXPECT_FLOAT_EQ(0.f, InverseLerp(5, 5, 7));
}

TEST(Interpolation, MoveTowardsStopsAtTheTarget) {
    EXPECT_FLOAT_EQ(3.f, MoveTowards(1.f, 10.f, 2.f));
    // The step is a positive distance and its direction comes from the target: 1 towards -10 by 2
    // gives -1.
    EXPECT_FLOAT_EQ(-1.f, MoveTowards(1.f, -10.f, 2.f));
    // A full step would reach 11.5, so the result is held at the target.
    EXPECT_FLOAT_EQ(10.f, MoveTowards(9.5f, 10.f, 2.f));
    ExpectNear({0, 0, 2}, MoveTowards(Vector3(0), Vector3(0, 0, 5), 2.f));
    ExpectNear({0, 0, 5}, MoveTowards(Vector3(0, 0, 4), Vector3(0, 0, 5), 2.f));
}

TEST(Interpolation, AnglesWrapTheShortWay) {
    EXPECT_FLOAT_EQ(20.f, DeltaAngle(350.f, 10.f));
    EXPECT_FLOAT_EQ(-20.f, DeltaAngle(10.f, 350.f));
    // Both ways round are equally long at a half turn; the positive one is returned.
    EXPECT_FLOAT_EQ(180.f, DeltaAngle(0.f, 180.f));
    // Negative input wraps up into the range, -2.5 + 3 = 0.5, where fmod would keep the sign and
    // give -2.5.
    EXPECT_FLOAT_EQ(0.5f, Repeat(-2.5f, 3.f));
    EXPECT_FLOAT_EQ(1.f, Repeat(7.f, 3.f));
}

TEST(Comparison, ApproximatelyToleratesRoundingOnly) {
    EXPECT_TRUE(Approximately(0.1f + 0.2f, 0.3f));
    // Neighbouring floats near 1000 lie about 6e-5 apart, so this difference is only two steps of
    // rounding.
    EXPECT_TRUE(Approximately(1000.f, 1000.f + 1e-4f));
    EXPECT_FALSE(Approximately(1.f, 1.001f));
    EXPECT_TRUE(Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f)));
    EXPECT_FALSE(Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.01f)));
    const Quaternion q = Euler(10, 20, 30);
    // A quaternion and its negation describe the same rotation and must compare equal.
    EXPECT_TRUE(Approximately(q, -q));
    EXPECT_FALSE(Approximately(q, Euler(10, 21, 30)));
}

TEST(Rotation, AnglesAxesAndFromTo) {
    EXPECT_NEAR(90.f, Angle(Vector3(1, 0, 0), Vector3(0, 0, 5)), 1e-4f);
    EXPECT_NEAR(180.f, Angle(Vector3(1, 0, 0), Vector3(-2, 0, 0)), 1e-3f);
    // A zero vector has no direction; the angle is defined as 0 and not NaN.
    EXPECT_FLOAT_EQ(0.f, Angle(Vector3(0), Vector3(1, 0, 0)));
    EXPECT_NEAR(45.f, Angle(Euler(0, 10, 0), Euler(0, 55, 0)), 1e-3f);
    EXPECT_NEAR(0.f, Angle(Euler(0, 10, 0), -Euler(0, 10, 0)), 1e-3f);

    // +90 about up turns forward to the right, as the transform's yaw does.
    ExpectNear(kRight, AngleAxis(90, kUp) * kForward);
    EXPECT_TRUE(Approximately(Euler(0, 90, 0), AngleAxis(90, kUp)));

    // The last two pairs are exact opposites, where the cross product is zero and gives no axis to
    // turn about. Two different axes are tried, since a fixed substitute axis could be parallel to
    // one of them.
    for (const auto& [from, to] : {std::pair{Vector3(0, 0, 1), Vector3(1, 0, 0)},
                                   std::pair{Vector3(0, 2, 0), Vector3(0, 0, -3)},
                                   std::pair{Vector3(1, 0, 0), Vector3(-1, 0, 0)},
                                   std::pair{Vector3(0, 1, 0), Vector3(0, -1, 0)}}) {
        ExpectNear(glm::normalize(to), FromToRotation(from, to) * glm::normalize(from));
    }
}

TEST(Rotation, SlerpAndRotateTowardsTakeTheShortArc) {
    const Quaternion a = Euler(0, 0, 0), b = Euler(0, 90, 0);
    EXPECT_TRUE(Approximately(Euler(0, 45, 0), Slerp(a, b, 0.5f)));
    EXPECT_TRUE(Approximately(b, Slerp(a, b, 2.f)));
    EXPECT_TRUE(Approximately(Euler(0, 180, 0), SlerpUnclamped(a, b, 2.f)));
    // The same target given as -q still turns 45 degrees, not 315.
    EXPECT_TRUE(Approximately(Euler(0, 45, 0), Slerp(a, -b, 0.5f)));

    EXPECT_TRUE(Approximately(Euler(0, 30, 0), RotateTowards(a, b, 30)));
    EXPECT_TRUE(Approximately(b, RotateTowards(a, b, 500)));
    // 270 degrees is 90 the other way, so a step of 30 goes backwards to -30, which is 330.
    EXPECT_TRUE(Approximately(Euler(0, 330, 0), RotateTowards(a, Euler(0, 270, 0), 30)));
}

TEST(Rotation, RotateAroundAPivot) {
    // The offset from the pivot is (0, 0, 1); a half turn makes it (0, 0, -1), and adding the
    // pivot back gives (1, 0, -1).
    ExpectNear({1, 0, -1}, RotateAround(Vector3(1, 0, 1), Vector3(1, 0, 0), kUp, 180));
    ExpectNear({2, 0, 0}, RotateAround(Vector3(1, 0, 1), Vector3(1, 0, 0), kUp, 90));
}

TEST(Matrices, TrsScalesThenRotatesThenMoves) {
    const Matrix4x4 m = TRS(Vector3(10, 0, 0), Euler(0, 90, 0), Vector3(2, 2, 2));
    // (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved to (12, 0, 0). Moving before
    // turning would give another point.
    ExpectNear({12, 0, 0}, MultiplyPoint(m, Vector3(0, 0, 1)));
    // A vector is a direction, so scale and rotation apply but the translation of 10 does not.
    ExpectNear({2, 0, 0}, MultiplyVector(m, Vector3(0, 0, 1)));
    ExpectNear({10, 2, 0}, MultiplyPoint(m, Vector3(0, 1, 0)));
}

}  // namespace
}  // namespace engine::math
