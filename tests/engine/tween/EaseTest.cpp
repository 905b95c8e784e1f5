// Ease curves at known points.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;

// Checks engine::Evaluate alone, with no running engine: first against values worked out by hand,
// then at the two ends of the curves. The tolerance of 1e-5 leaves room for float rounding, and
// the traces name the curve by its enum number.
TEST(EaseTest, CurvesAtKnownPoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The points land on different arcs of the bounce. InOutBounce at 0.9 is OutBounce at 2 * 0.9
    // - 1 = 0.8, on the arc centred at 2.25 / 2.75, giving about 0.97.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InOutSine, 0.25f, (1 - std::cos(3.14159265f / 4)) / 2},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
        {Ease::InOutBounce, 0.f, 0.f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},  // (1 - OutBounce(0.5)) / 2
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutBounce, 0.75f, 0.8828125f},  // (1 + OutBounce(0.5)) / 2
        {Ease::InOutBounce, 0.9f,
         (1 + 0.9375f + 7.5625f * std::pow(0.8f - 2.25f / 2.75f, 2.f)) / 2},
        {Ease::InOutBounce, 1.f, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Relies on InOutBounce being the last enumerator; a curve declared after it would not be
    // visited.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(engine::Evaluate(static_cast<Ease>(e), 0), 0, 1e-5f);
        EXPECT_NEAR(engine::Evaluate(static_cast<Ease>(e), 1), 1, 1e-5f);
        EXPECT_NEAR(engine::Evaluate(static_cast<Ease>(e), 2), 1, 1e-5f);  // clamped
    }
}

}  // namespace
