/*
 * Checks when step sequences, which are coroutines owned by a component, start, resume and end.
 * Runner offers one sequence for each kind of wait and notes its progress with the frame number,
 * so a test compares strings such as "next@1" to prove the exact frame. A test starts a sequence,
 * calls Step to advance frames and reads the log. The later tests cover what ends a sequence:
 * stopping it, deactivating or destroying its object, or an exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Runner : public Component {
public:
    std::vector<std::string> log;
    std::uint64_t Frame() const { return Time::frameCount(); }
    // Appends the frame number to the text, so an entry made in frame 7 reads "seconds@7". The
    // frame is read when the step runs, not when the sequence was started.
    void Note(const std::string& s) { log.push_back(s + "@" + std::to_string(Frame())); }

    StepSequence Frames() {
        Note("begin");
        co_await WaitForNextFrame();
        Note("next");
        co_await WaitForSeconds(0.1f);  // 6 frames at 1/60
        Note("seconds");
    }
    StepSequence Inner() {
        Note("inner");
        co_await WaitForNextFrame();
        Note("inner done");
    }
    // Has no note before the wait, so the first entry of a run comes from Inner and shows that the
    // nested sequence begins at once.
    StepSequence Outer() {
        co_await Inner();
        Note("outer");
    }
    bool flag = false;
    // Needs the flag to rise and then fall; the second predicate is not looked at until the first
    // has let the sequence go on.
    StepSequence Until() {
        co_await WaitUntil([this] { return flag; });
        Note("until");
        co_await WaitWhile([this] { return flag; });
        Note("while");
    }
    StepSequence EndOfFrame() {
        co_await WaitForEndOfFrame();
        Note("end of frame");
    }
    StepSequence Forever() {
        for (;;) {
            co_await WaitForNextFrame();
            Note("tick");
        }
    }
    StepSequence Failing() {
        co_await WaitForNextFrame();
        throw std::runtime_error("broken step");
    }
    // Its object goes at once; the step still reads a field, logs and fails.
    StepSequence DestroysItself() {
        // The wait moves the destruction into a resumed step, where the engine and not the test is
        // running the sequence. The lines after DestroyImmediate still use `this`, so the
        // component's memory has to last until the step ends.
        co_await WaitForNextFrame();
        DestroyImmediate(gameObject());
        Note("after");
        Log::Error("still here, " + std::to_string(log.size()) + " notes");
        throw std::runtime_error("gone");
    }
    StepSequence Realtime() {
        co_await WaitForSecondsRealtime(0.05f);
        Note("realtime");
    }
    bool updatedThisFrame = false;
    std::vector<std::string> order;

protected:
    void Update() override { order.push_back("Update"); }
    void LateUpdate() override { order.push_back("LateUpdate"); }
};

class Sequences : public testing_support::EngineTest {
protected:
    // Made during fixture construction, before a Step, so sequences started first thing in a test
    // begin in frame 0.
    Runner* r = GameObject::Create("Runner")->AddComponent<Runner>();
};

// "begin" is noted inside StartSequence itself. Frame 1 brings "next" and starts the 0.1 second
// wait, which is 6 frames long. Frame 6 therefore still shows two entries, and frame 7 adds the
// third.
TEST_F(Sequences, RunSynchronouslyToTheFirstWaitThenResumePerFrame) {
    r->StartSequence(r->Frames());
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin@0"}));
    Step(1);
    EXPECT_EQ(r->log.back(), "next@1");
    Step(5);
    EXPECT_EQ(r->log.size(), 2u);
    Step(1);
    EXPECT_EQ(r->log.back(), "seconds@7");
}

// Outer goes on in the same frame in which Inner ends; a nested call costs no extra frame, hence
// "outer@1".
TEST_F(Sequences, NestedSequencesRunInlineAndResumeTheirCaller) {
    r->StartSequence(r->Outer());
    EXPECT_EQ(r->log, (std::vector<std::string>{"inner@0"}));
    Step();
    EXPECT_EQ(r->log, (std::vector<std::string>{"inner@0", "inner done@1", "outer@1"}));
}

// Three frames pass with the flag down, so raising it shows in frame 4. It stays up through frames
// 5 and 6 and is dropped before frame 7, where WaitWhile lets go. The end-of-frame wait then
// finishes within frame 8, the same frame it is first stepped in.
TEST_F(Sequences, PredicatesAndEndOfFrame) {
    r->StartSequence(r->Until());
    Step(3);
    EXPECT_TRUE(r->log.empty());
    r->flag = true;
    Step();
    EXPECT_EQ(r->log.back(), "until@4");
    Step(2);
    r->flag = false;
    Step();
    EXPECT_EQ(r->log.back(), "while@7");

    r->log.clear();
    r->StartSequence(r->EndOfFrame());
    Step();
    EXPECT_EQ(r->log, (std::vector<std::string>{"end of frame@8"}));
}

TEST_F(Sequences, ResumeBetweenUpdateAndLateUpdate) {
    class Probe : public Runner {
    public:
        StepSequence Mark() {
            co_await WaitForNextFrame();
            order.push_back("sequence");
        }
    };
    auto* p = GameObject::Create("P")->AddComponent<Probe>();
    Step();
    // Drops the entries of the first frame, so the comparison covers exactly one.
    p->order.clear();
    p->StartSequence(p->Mark());
    Step();
    EXPECT_EQ(p->order, (std::vector<std::string>{"Update", "sequence", "LateUpdate"}));
}

TEST_F(Sequences, ScaledWaitsHoldAtTimeScaleZeroRealtimeWaitsDoNot) {
    Time::SetTimeScale(0);
    r->StartSequence(r->Frames());
    r->StartSequence(r->Realtime());
    Step(30);
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin@0", "next@1", "realtime@3"}));
    Time::SetTimeScale(1);
    Step(6);
    EXPECT_EQ(r->log.back(), "seconds@36");
}

// Two ticks arrive while the component is disabled. Deactivating the object ends the sequence
// immediately, with no Step in between, and the log stays at 2 even after the object is active
// again.
TEST_F(Sequences, OwnershipDisableKeepsThemDeactivateAndDestroyEndThem) {
    SequenceHandle h = r->StartSequence(r->Forever());
    r->SetEnabled(false);
    Step(2);
    EXPECT_EQ(r->log.size(), 2u) << "disabling the component does not stop them";
    r->gameObject()->SetActive(false);
    EXPECT_FALSE(engine().IsSequenceRunning(h));
    r->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(r->log.size(), 2u) << "a later activation does not revive them";

    Runner* other = GameObject::Create("Other")->AddComponent<Runner>();
    other->StartSequence(other->Forever());
    // This object's sequence must end with it, and the first runner's has already ended, so none
    // may be left in the engine's count.
    Destroy(other->gameObject());
    Step(3);
    EXPECT_EQ(engine().RunningSequenceCount(), 0);
}

// Sequence a is stopped before its first tick, so the single entry after one frame comes from b.
// After StopAllSequences a further frame adds nothing.
TEST_F(Sequences, StopByHandleOrAllAndRefuseInactiveObjects) {
    SequenceHandle a = r->StartSequence(r->Forever());
    SequenceHandle b = r->StartSequence(r->Forever());
    r->StopSequence(a);
    Step();
    EXPECT_EQ(r->log.size(), 1u);
    EXPECT_TRUE(engine().IsSequenceRunning(b));
    r->StopAllSequences();
    Step();
    EXPECT_EQ(r->log.size(), 1u);

    r->gameObject()->SetActive(false);
    // A refused start returns a handle that tests as false and logs the reason.
    EXPECT_FALSE(r->StartSequence(r->Forever()));
    EXPECT_TRUE(m_log.Contains("cannot start on an inactive object"));
}

// Both sequences are resumed in frame 1, where one throws. The exception is logged with the
// component's type name, and the other sequence stays in the count.
TEST_F(Sequences, AFailureEndsOnlyThatSequence) {
    r->StartSequence(r->Failing());
    r->StartSequence(r->Forever());
    Step(2);
    EXPECT_TRUE(m_log.Contains("Runner.StepSequence: broken step"));
    EXPECT_EQ(engine().RunningSequenceCount(), 1);
}

TEST_F(Sequences, AStepThatDestroysItsOwnComponentRunsToItsEnd) {
    r->StartSequence(r->DestroysItself());
    // The two entries expected below must be the step's own messages, so earlier ones are dropped.
    m_log.Clear();
    Step(2);
    const auto entries = m_log.Entries();
    ASSERT_EQ(entries.size(), 2u);
    // The "after" note was added once the object was destroyed, so a size of 1 proves the field
    // could still be written and read.
    EXPECT_EQ(entries[0].message, "still here, 1 notes");
    EXPECT_EQ(entries[0].stackTrace, "Runner.StepSequence");
    EXPECT_EQ(entries[1].message, "Runner.StepSequence: gone");
    EXPECT_EQ(GameObject::Find("Runner"), nullptr);
    EXPECT_EQ(engine().RunningSequenceCount(), 0);
}

// Frames ends in frame 7, and the waiter notes that same frame, so it is not held back until frame
// 8.
TEST_F(Sequences, WaitForAnotherSequence) {
    class Waiter : public Runner {
    public:
        SequenceHandle other;
        StepSequence AfterOther() {
            co_await WaitForSequence(other);
            Note("other finished");
        }
    };
    auto* w = GameObject::Create("W")->AddComponent<Waiter>();
    w->other = r->StartSequence(r->Frames());
    w->StartSequence(w->AfterOther());
    Step(10);
    ASSERT_FALSE(w->log.empty());
    EXPECT_EQ(w->log.back(), "other finished@7");
}

}  // namespace
