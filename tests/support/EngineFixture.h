#pragma once
// A fresh engine per test, with its own data folder, and a log capture. The
// statics of the game go back to their defaults (engine::Statics) first.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace testing_support {

// A temporary folder removed when the test ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;
    // The engine goes down here, while the derived fixture's members still live.
    void TearDown() override;

    // Makes a new engine on the same data folder, with the statics back at
    // their defaults (a "restart" of the app).
    void RestartEngine();
    // From now on the engine runs in lock-step: a frame first waits for the
    // requests and service tasks under way, at most `bound` seconds each, so
    // a test steps frames instead of waiting in real time. Restarts the engine.
    void UseLockStep(float bound = 5.f);
    // Steps until the predicate holds after a frame, at most that much game
    // time. Returns whether it held.
    bool StepUntil(const std::function<bool()>& predicate,
                   std::chrono::milliseconds gameTime = std::chrono::seconds(60));
    virtual engine::EngineConfig MakeConfig();

    engine::Engine& engine() { return *m_engine; }
    void Step(int frames = 1) { m_engine->Run(frames); }

    TempFolder m_folder;
    engine::CapturedLog m_log;
    std::unique_ptr<engine::Engine> m_engine;
    std::optional<float> m_lockStepBound;
};

}  // namespace testing_support
