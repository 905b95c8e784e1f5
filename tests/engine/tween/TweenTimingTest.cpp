// When a tween starts, moves and ends; delays, time scale, kills, targets.

#include <gtest/gtest.h>

#include <stdexcept>

#include "TweenFixture.h"
#include "engine/core/Time.h"

namespace {

using engine::Time;
using engine::Tweens;

// Pins down in which frame a tween starts, moves, completes or dies. Most tests animate the
// fixture's value linearly, so the expected number is simply the share of the duration that has
// passed. The first Step() puts a tween at time 0, and later ones add 0.1 s of scaled or unscaled
// time. Counters in the callbacks tell a tween that completed from one that was merely killed.
class TweenTimingTest : public tween_test::TweenTest {};

TEST_F(TweenTimingTest, MovesByFrameTimeFromItsFirstUpdate) {
    int completions = 0, updates = 0;
    auto t = TweenValue(10, 1).OnComplete([&] { ++completions; }).OnUpdate([&] { ++updates; });
    Step();  // starts at time 0
    EXPECT_FLOAT_EQ(value, 0);
    Step(4);
    EXPECT_NEAR(value, 4, 1e-4);
    EXPECT_NEAR(t.Elapsed(), 0.4f, 1e-5);
    Step(5);
    EXPECT_NEAR(value, 9, 1e-4);
    EXPECT_EQ(completions, 0);
    Step();
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    // OnUpdate also runs in the starting and the completing frame: 1 + 4 + 5 + 1 = 11.
    EXPECT_EQ(updates, 11);
    EXPECT_FALSE(t.IsActive());
    Step(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTimingTest, UnscaledTweensPlayWhileTimeStands) {
    float scaledValue = 0;
    auto scaled = Tweens::To([&] { return scaledValue; }, [&](float v) { scaledValue = v; }, 1, 1)
                      .SetEase(engine::Ease::Linear);
    TweenValue(1, 1).SetUpdate(true);
    Time::SetTimeScale(0);
    // The scaled tween starts in these frames too but stays at time 0, so it needs no starting
    // frame later.
    Step(6);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(scaledValue, 0);
    EXPECT_TRUE(scaled.IsActive());

    Time::SetTimeScale(2);  // scaled time runs double
    // Three frames add 0.3 s unscaled, from 0.5 to 0.8, and 3 * 0.2 = 0.6 s scaled.
    Step(3);
    EXPECT_NEAR(value, 0.8f, 1e-5);
    EXPECT_NEAR(scaledValue, 0.6f, 1e-5);
}

TEST_F(TweenTimingTest, DelayHoldsTheStartAndTheReadingOfTheStartValue) {
    TweenValue(10, 1).SetDelay(0.5f);
    Step(3);  // 0.2 s into the delay
    // The getter is read only when the delay ends. Had 0 been taken at creation, the value would
    // be 5 and not 7.5 at the halfway check.
    value = 5;
    Step(3);  // the delay ends: starts from 5
    EXPECT_FLOAT_EQ(value, 5);
    Step(5);
    EXPECT_NEAR(value, 7.5f, 1e-4);
}

TEST_F(TweenTimingTest, KillWithOrWithoutCompleting) {
    int completions = 0;
    auto a = TweenValue(10, 1).OnComplete([&] { ++completions; });
    Step(3);
    // A plain kill leaves the value where it stood, at 0.2 s of 1 s, and skips OnComplete.
    a.Kill();
    EXPECT_NEAR(value, 2, 1e-4);
    EXPECT_FALSE(a.IsActive());
    EXPECT_EQ(completions, 0);

    auto b = TweenValue(-4, 1).OnComplete([&] { ++completions; });
    // Completing writes the end value and runs OnComplete at once, without a Step().
    b.Kill(true);  // even before it started
    EXPECT_FLOAT_EQ(value, -4);
    EXPECT_EQ(completions, 1);
    Step(2);
    EXPECT_FLOAT_EQ(value, -4);
    a.Kill(true);  // a dead handle does nothing
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTimingTest, KillByTarget) {
    auto* holder = engine::GameObject::Create("Panel");
    auto* other = engine::GameObject::Create("Other");
    TweenValue(1, 1).SetTarget(holder);
    TweenValue(1, 1).SetTarget(holder);
    auto kept = TweenValue(1, 1).SetTarget(other);
    EXPECT_TRUE(Tweens::IsTweening(holder));
    // Returns the number of tweens killed; the one on the other target is left alone.
    EXPECT_EQ(Tweens::Kill(holder), 2);
    EXPECT_FALSE(Tweens::IsTweening(holder));
    EXPECT_TRUE(kept.IsActive());
    // No frame has run in this test, so the final value of 1 can only come from completing the
    // kept tween.
    Tweens::KillAll(true);
    EXPECT_FALSE(kept.IsActive());
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTimingTest, TweenOfADestroyedTargetEndsQuietly) {
    auto* screen = engine::GameObject::Create("Screen");
    int completions = 0;
    auto t = TweenValue(1, 1).SetTarget(screen).OnComplete([&] { ++completions; });
    Step(3);
    engine::Destroy(screen);
    // Long enough for the tween to have finished had it lived. It stops near 0.2 instead, and
    // OnComplete stays silent.
    Step(12);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_LT(value, 0.5f);
}

TEST_F(TweenTimingTest, FailingCallbackKillsOnlyItsTween) {
    TweenValue(1, 0.2f).OnComplete([] { throw std::runtime_error("no panel"); });
    float other = 0;
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 0.5f)
        .SetEase(engine::Ease::Linear);
    // The throw comes at 0.2 s, in the third frame. The other tween must still get its remaining
    // frames and end at 0.5 s, while the exception's message goes to the log.
    Step(7);
    EXPECT_TRUE(m_log.Contains("no panel"));
    EXPECT_FLOAT_EQ(other, 1);
}

TEST_F(TweenTimingTest, StartUpSettingsAreKept) {
    // The arguments are, in order, recycling, safe mode and log behaviour.
    Tweens::Init(false, true, engine::LogBehaviour::ErrorsOnly);
    EXPECT_FALSE(Tweens::settings().recycleAllByDefault);
    EXPECT_TRUE(Tweens::settings().useSafeMode);
    EXPECT_EQ(Tweens::settings().logBehaviour, engine::LogBehaviour::ErrorsOnly);

    Tweens::Init(true, false, engine::LogBehaviour::Verbose);
    EXPECT_TRUE(m_log.Contains("safe mode off"));
    auto* screen = engine::GameObject::Create("Screen");
    TweenValue(1, 1).SetTarget(screen);
    Step();
    engine::Destroy(screen);
    Step(2);
    EXPECT_TRUE(
        m_log.Contains("the target of a tween was destroyed"));  // an error without safe mode
}

}  // namespace
