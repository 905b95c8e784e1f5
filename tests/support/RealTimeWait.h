#pragma once
// Waiting on real time in tests that talk to a real server or a worker
// thread. Each wait has a limit, so a fault fails the test instead of hanging it.

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Engine.h"

namespace testing_support {

// Steps the engine, resting a millisecond between frames, until the
// predicate holds after a frame or the limit passes. Returns whether it held.
inline bool StepUntilRealTime(engine::Engine& engine, const std::function<bool()>& predicate,
                              std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        engine.Step();
        if (predicate()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Waits without stepping, for work that ends on a worker thread.
inline bool WaitRealTime(const std::function<bool()>& predicate,
                         std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testing_support
