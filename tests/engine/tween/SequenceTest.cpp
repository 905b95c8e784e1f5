// Sequences: appends, joins, inserts, intervals and callbacks at their
// exact times.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Time.h"

namespace {

using engine::Ease;
using engine::Time;
using engine::Tweens;

// Builds sequences out of linear tweens on local floats, steps the engine in 0.1 s frames and
// compares values and callback times with the schedule. A test builds its whole sequence first,
// then calls Start(), which notes the start time and runs the first frame at sequence time 0. From
// there Step(k) moves the sequence on by k * 0.1 s, and Since() reads the scaled time passed.
class SequenceTest : public tween_test::TweenTest {
protected:
    // A value of its own and a linear tween of it.
    engine::TweenHandle Track(float& v, float end, float duration) {
        // Both lambdas hold v by reference, so the float must outlive the tween. The start value
        // comes from the getter, not from an argument.
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Time since the sequence started, in the Step that starts it.
    float Since() const { return Time::time() - m_start; }
    void Start() {
        // Step() moves the clock on by one frame before the sequence starts, so that frame is
        // added in advance. Since() then reads 0 in the starting frame.
        m_start = Time::time() + 0.1f;
        Step();
    }
    float m_start = 0;
};

TEST_F(SequenceTest, CallbacksFireExactlyAtTheirTimes) {
    std::vector<std::pair<std::string, float>> fired;
    auto s = Tweens::Sequence();
    s.AppendCallback([&] {
         fired.push_back({"start", Since()});
     })
        .AppendInterval(2)
        .AppendCallback([&] {
            fired.push_back({"after interval", Since()});
        })
        .InsertCallback(1.5f,
                        [&] {
                            fired.push_back({"inserted", Since()});
                        })
        .InsertCallback(2, [&] {
            fired.push_back({"same time, later", Since()});
        });
    s.OnComplete([&] { fired.push_back({"complete", Since()}); });
    Start();
    Step(30);
    // Order follows time first: the callback inserted at 1.5 s comes before the one appended at 2
    // s, though it was added later. At equal times the order of adding decides, and OnComplete
    // comes last.
    const std::vector<std::pair<std::string, float>> expected = {{"start", 0},
                                                                 {"inserted", 1.5f},
                                                                 {"after interval", 2},
                                                                 {"same time, later", 2},
                                                                 {"complete", 2}};
    ASSERT_EQ(fired.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(fired[i].first, expected[i].first);
        EXPECT_NEAR(fired[i].second, expected[i].second, 1e-4) << fired[i].first;
    }
}

TEST_F(SequenceTest, LoadingScheduleOfFadesAndAFinalCallback) {
    // Pauses of 2 s and fades of 1 s, then the decision at 15 s.
    float greetings = 0, logo = 1, level = 0;
    // Stays negative until the callback has run.
    float decidedAt = -1;
    auto s = Tweens::Sequence();
    s.AppendInterval(2)
        .Append(Track(greetings, 1, 1))
        .AppendInterval(1)
        .AppendInterval(2)
        .Append(Track(greetings, 0, 1))
        .AppendInterval(2)
        .Append(Track(logo, 0, 1))
        .Join(Track(level, 1, 1))
        .AppendInterval(2)
        .Append(Track(level, 0, 1))
        .Join(Track(logo, 1, 1))
        .AppendInterval(2)
        .AppendCallback([&] { decidedAt = Since(); });
    // Joins add no length, since they start with the tween before them: 2+1+1+2+1+2+1+2+1+2 = 15.
    EXPECT_FLOAT_EQ(s.Duration(), 15);
    Start();
    struct Check {
        float at, greetings, logo, level;
    };
    const Check checks[] = {
        {1, 0, 1, 0},          {2.5f, 0.5f, 1, 0}, {4, 1, 1, 0},           {6.5f, 0.5f, 1, 0},
        {9.5f, 0, 0.5f, 0.5f}, {11, 0, 0, 1},      {12.5f, 0, 0.5f, 0.5f}, {14, 0, 1, 0},
    };
    // Time only moves forward, so the checks must be listed in rising order. The 1e-4 in the loop
    // keeps rounding in the summed frame times from costing an extra step.
    for (const Check& c : checks) {
        while (Since() + 1e-4f < c.at) Step();
        SCOPED_TRACE(c.at);
        EXPECT_NEAR(greetings, c.greetings, 1e-4);
        EXPECT_NEAR(logo, c.logo, 1e-4);
        EXPECT_NEAR(level, c.level, 1e-4);
    }
    EXPECT_LT(decidedAt, 0);
    // From 14 s to 16 s, past the end at 15 s.
    Step(20);
    EXPECT_NEAR(decidedAt, 15, 1e-4);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, JoinedTweensPlayTogetherOnUnscaledTime) {
    // A panel opening while the game is paused.
    float alpha = 0, scale = 0;
    int closed = 0;
    auto s = Tweens::Sequence();
    s.Append(Track(alpha, 0.5f, 0.5f)).Join(Track(scale, 1, 0.5f).SetEase(Ease::InOutBounce));
    // Set on the sequence alone, yet the tweens inside it follow unscaled time as well.
    s.SetUpdate(true).OnComplete([&] { ++closed; });
    Time::SetTimeScale(0);
    Start();
    Step(1);
    // One frame after the start, 0.1 s of 0.5 s is done: a fifth of the way, so alpha is 0.2 * 0.5
    // = 0.1.
    EXPECT_NEAR(alpha, 0.1f, 1e-5);
    EXPECT_NEAR(scale, engine::Evaluate(Ease::InOutBounce, 0.2f), 1e-5);
    Step(4);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    EXPECT_FLOAT_EQ(scale, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(SequenceTest, InsertPlacesATweenAtItsTimeAndNestedCallbacksRun) {
    float a = 0, b = 0;
    int bDone = 0;
    auto s = Tweens::Sequence();
    s.Append(Track(a, 1, 1)).Insert(0.5f, Track(b, 1, 1).OnComplete([&] { ++bDone; }));
    // The end of the last tween counts, not the sum: b runs from 0.5 s to 1.5 s.
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Start();
    Step(5);
    EXPECT_NEAR(a, 0.5f, 1e-5);
    EXPECT_NEAR(b, 0, 1e-5);
    Step(5);
    EXPECT_NEAR(b, 0.5f, 1e-5);
    Step(5);
    EXPECT_EQ(bDone, 1);
}

TEST_F(SequenceTest, KillingWithCompleteRunsWhatIsLeft) {
    float a = 0;
    int callbacks = 0;
    auto s = Tweens::Sequence();
    s.Append(Track(a, 1, 1)).AppendCallback([&] { ++callbacks; }).AppendInterval(3);
    Start();
    Step(2);
    // At 0.2 s both the rest of the tween and the callback due at 1 s are still ahead. Completing
    // brings them about at once, without waiting out the 3 s interval.
    s.Kill(true);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, OnlyANewTweenCanJoin) {
    float a = 0;
    auto running = Track(a, 1, 1);
    // One frame is enough to start the tween, and from then on a sequence refuses it: the refusal
    // is logged and the sequence stays empty.
    Step();
    auto s = Tweens::Sequence();
    s.Append(running);
    EXPECT_TRUE(m_log.Contains("only a new tween can join a sequence"));
    EXPECT_FLOAT_EQ(s.Duration(), 0);
    Step(10);
    EXPECT_FLOAT_EQ(a, 1);  // it ran on by itself
}

}  // namespace
