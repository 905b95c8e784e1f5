// Lock-step frames: a frame waits for the hosted-service tasks under way,
// each only up to the bound, and tasks still running when the engine goes
// end without running their continuations.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/services/Services.h"
#include "engine/services/ServiceTask.h"
#include "engine/services/WorkerThread.h"
#include "support/EngineFixture.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class LockStepTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        UseLockStep(0.3f);
        engine().GetModule<engine::ServicesModule>();
    }

    // A task that a worker ends after `after`, its continuation marking `ran`.
    std::shared_ptr<engine::ServiceTask> SlowTask(std::chrono::milliseconds after) {
        auto task = std::make_shared<engine::ServiceTask>(worker);
        task->ContinueWith([this](auto) { ran = true; });
        worker->Post([task, after] {
            std::this_thread::sleep_for(after);
            task->Complete();
        });
        return task;
    }

    std::shared_ptr<engine::WorkerThread> worker = std::make_shared<engine::WorkerThread>();
    std::atomic<bool> ran{false};
};

TEST_F(LockStepTest, FrameWaitsUntilTheTaskAndItsContinuationHaveRun) {
    const auto task = SlowTask(40ms);
    Step();
    EXPECT_TRUE(task->isCompleted());
    EXPECT_TRUE(ran);
}

TEST_F(LockStepTest, TaskThatNeverEndsHoldsFramesOnlyUpToTheBound) {
    auto stuck = std::make_shared<engine::ServiceTask>(worker);
    const auto start = Clock::now();
    Step();
    const auto first = Clock::now() - start;
    EXPECT_GE(first, 250ms);
    EXPECT_LT(first, 3s);
    const auto again = Clock::now();
    Step(5);
    EXPECT_LT(Clock::now() - again, 200ms) << "a task past its bound holds no later frame";
    stuck->Complete();
}

TEST_F(LockStepTest, TasksStillRunningAtShutdownAreCancelledQuietly) {
    auto held = std::make_shared<engine::ServiceTask>(worker);
    held->ContinueWith([this](auto) { ran = true; });
    RestartEngine();
    held->Complete();
    worker->Drain();
    EXPECT_TRUE(held->isCanceled());
    EXPECT_FALSE(ran) << "its continuation would post into a scene that is gone";
}

}  // namespace
