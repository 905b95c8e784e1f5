/*
 * Checks a queue that takes actions from any thread and runs them on the main thread, one pass per
 * frame. Invoke and InvokeRepeat only store a task with its delay; Step then advances the frame
 * time, and the due tasks run in posting order. The tests record what ran in a list or a counter
 * and compare it after an exact number of steps. Init has to come first, so that the dispatcher's
 * object exists before the first post.
 */
#include "game/state/MainThreadDispatcher.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"
#include "tests/game/state/SceneFixture.h"

namespace {

class MainThreadDispatcherTest : public testing_support::EngineTest {
protected:
    // The dispatcher exists before anything is posted, as at start-up.
    void SetUp() override { MainThreadDispatcher::Init(); }
    // Names of the actions in the order they ran. The posted lambdas hold it by reference.
    std::vector<std::string> ran;
};

TEST_F(MainThreadDispatcherTest, MadeOnceOnItsOwnKeptObject) {
    MainThreadDispatcher* first = MainThreadDispatcher::inst();
    EXPECT_EQ(first, MainThreadDispatcher::inst());
    // The object name is spelled this way in the dispatcher too; the lookup depends on the exact
    // string.
    engine::GameObject* holder = engine::GameObject::Find("MainThreadDispather");
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->IsKeptAcrossLoads());
    state_tests::TestScenes scenes;
    // Replaces the scene, which would destroy the dispatcher if its object were not kept across
    // loads.
    scenes.Load("LevelS");
    Step(2);
    EXPECT_EQ(first, MainThreadDispatcher::inst());
}

TEST_F(MainThreadDispatcherTest, DelayCountsFrameTimeAndOrderIsPostingOrder) {
    engine().SetFrameTime(0.125f);  // exact in binary, so four frames are exactly 0.5 s
    MainThreadDispatcher::Invoke([&] { ran.push_back("half"); }, 0.5f);
    MainThreadDispatcher::Invoke([&] { ran.push_back("now-1"); }, 0.f);
    MainThreadDispatcher::Invoke([&] { ran.push_back("now-2"); }, 0.f);
    MainThreadDispatcher::Invoke(nullptr, 0.f);  // ignored
    EXPECT_TRUE(ran.empty()) << "posting never runs the action at once";
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"now-1", "now-2"}));
    // Three frames so far, 0.375 s, so the half-second task is not yet due.
    Step(2);
    EXPECT_EQ(ran.size(), 2u);
    Step();  // 0.5 s counted since posting
    EXPECT_EQ(ran.back(), "half");
    EXPECT_EQ(MainThreadDispatcher::inst()->TaskCount(), 0u);
}

TEST_F(MainThreadDispatcherTest, TimeScaleZeroRunsOnlyWhatIsAlreadyDue) {
    engine::Time::SetTimeScale(0);
    MainThreadDispatcher::Invoke([&] { ran.push_back("due"); }, 0.f);
    MainThreadDispatcher::Invoke([&] { ran.push_back("later"); }, 0.1f);
    Step(30);
    EXPECT_EQ(ran, (std::vector<std::string>{"due"}));
    engine::Time::SetTimeScale(1);
    Step(10);
    EXPECT_EQ(ran.back(), "later");
}

// An action posted during a pass waits for the next one, so a task that keeps posting itself
// cannot hold up a frame.
TEST_F(MainThreadDispatcherTest, ActionPostedByAnActionRunsInTheNextStep) {
    MainThreadDispatcher::Invoke(
        [&] {
            ran.push_back("outer");
            MainThreadDispatcher::Invoke([&] { ran.push_back("inner"); }, 0.f);
        },
        0.f);
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer"}));
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(MainThreadDispatcherTest, RepeatingTaskRunsEveryIntervalUntilStopped) {
    // With half-second frames the 2 s interval is four steps: the task runs in steps 1, 5 and 9.
    engine().SetFrameTime(0.5f);
    int count = 0;
    MainThreadDispatcher::InvokeRepeat(
        "tick", [&] { ++count; }, 2.f, 0.f);
    Step();  // due at once
    EXPECT_EQ(count, 1);
    Step(3);
    EXPECT_EQ(count, 1);
    Step();  // 2 s later
    EXPECT_EQ(count, 2);
    // A key that matches no task changes nothing; "tick" still runs once in the next four steps.
    MainThreadDispatcher::StopRepeat("other");
    Step(4);
    EXPECT_EQ(count, 3);
    MainThreadDispatcher::StopRepeat("tick");
    Step(10);
    EXPECT_EQ(count, 3);
}

// One-shot tasks carry an empty key, so stopping the empty key removes them, while a repeating
// task under its own key stays.
TEST_F(MainThreadDispatcherTest, StopRepeatWithoutKeyRemovesOneShotTasks) {
    MainThreadDispatcher::Invoke([&] { ran.push_back("one-shot"); }, 0.f);
    MainThreadDispatcher::InvokeRepeat(
        "r", [&] { ran.push_back("repeat"); }, 1.f, 0.f);
    MainThreadDispatcher::StopRepeat("");
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"repeat"}));
}

// The due tasks are picked before the first of them runs. Stopping "r" from an earlier action is
// therefore too late for this step and takes effect from the next: one run in three steps.
TEST_F(MainThreadDispatcherTest, TaskRemovedByAnEarlierActionOfTheStepStillRuns) {
    MainThreadDispatcher::Invoke([&] { MainThreadDispatcher::StopRepeat("r"); }, 0.f);
    int count = 0;
    MainThreadDispatcher::InvokeRepeat(
        "r", [&] { ++count; }, 0.f, 0.f);
    Step(3);
    EXPECT_EQ(count, 1);
}

// An exception ends only the action that threw it. The one-shot task is dropped, the repeating one
// is due again in the next step, and "after" still runs.
TEST_F(MainThreadDispatcherTest, FailingActionIsLoggedAndTheOthersGoOn) {
    int count = 0;
    MainThreadDispatcher::Invoke([] { throw std::runtime_error("parse went wrong"); }, 0.f);
    MainThreadDispatcher::InvokeRepeat(
        "r",
        [&] {
            ++count;
            throw std::runtime_error("again");
        },
        0.f, 0.f);
    MainThreadDispatcher::Invoke([&] { ran.push_back("after"); }, 0.f);
    Step(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"after"}));
    EXPECT_EQ(count, 2) << "a failing repeating task is rescheduled";
    EXPECT_TRUE(
        m_log.Contains("<MainThreadDispatcher_Error>: a queued action failed: parse went wrong"));
    EXPECT_EQ(MainThreadDispatcher::inst()->TaskCount(), 1u) << "the failed one-shot task is gone";
}

// Four workers post 50 actions each, which makes 200. The counter and the flag are atomic, so a
// run on the wrong thread would be reported instead of being a data race in the test itself.
TEST_F(MainThreadDispatcherTest, PostsFromWorkerThreadsAllRunOnTheMainThread) {
    std::atomic<int> count{0};
    const auto mainThread = std::this_thread::get_id();
    std::atomic<bool> offMain{false};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                MainThreadDispatcher::Invoke(
                    [&] {
                        if (std::this_thread::get_id() != mainThread) offMain = true;
                        ++count;
                    },
                    0.f);
            }
        });
    }
    // The frames go on while the workers post.
    for (int i = 0; i < 5; ++i) Step();
    // Joining before the last step guarantees that every post is in the queue, so that step picks
    // up what the earlier ones missed. It also ends the workers before the locals they refer to.
    for (auto& t : workers) t.join();
    Step();
    EXPECT_EQ(count.load(), 200);
    EXPECT_FALSE(offMain.load());
}

}  // namespace
