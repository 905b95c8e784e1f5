/*
 * Builds one engine for each test over a temporary data folder and steps it by frames. The
 * constructor and RestartEngine both get their settings from MakeConfig, then reset the game's
 * statics. The folder belongs to the fixture and not to the engine, so files written before a
 * restart are still there after it.
 */
#include "support/EngineFixture.h"

#include <unistd.h>
#include <atomic>
#include <random>

#include "engine/core/Statics.h"

namespace testing_support {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    m_path = std::filesystem::temp_directory_path() /
             ("enginetest-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
              std::to_string(rd()));
    std::filesystem::create_directories(m_path);
}

// The error code overload keeps a failed removal from throwing out of the destructor.
TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

EngineTest::EngineTest() {
    m_engine = std::make_unique<engine::Engine>(MakeConfig());
    // Every test starts from a fresh process state, as if started alone.
    engine::Statics::ResetAll();
}

EngineTest::~EngineTest() {
    m_engine.reset();
}

void EngineTest::TearDown() {
    m_engine.reset();
}

// The constructor's call reaches this version even if a derived fixture overrides it, since the
// derived part does not exist yet. An override takes effect from RestartEngine on.
engine::EngineConfig EngineTest::MakeConfig() {
    engine::EngineConfig config;
    config.dataFolder = m_folder.path() / "data";
    if (m_lockStepBound) {
        config.lockStep = true;
        config.lockStepBound = *m_lockStepBound;
    }
    return config;
}

bool EngineTest::StepUntil(const std::function<bool()>& predicate,
                           std::chrono::milliseconds gameTime) {
    const float frameTime = m_engine->config().frameTime;
    // The added frame covers the fraction the cast cuts off: 1 s at 0.25 s a frame gives 4 + 1 = 5
    // frames. A frame time of zero would divide by zero, so it gets one frame.
    const int frames =
        frameTime > 0 ? static_cast<int>(std::chrono::duration<float>(gameTime).count() / frameTime) + 1
                      : 1;
    return m_engine->RunUntil(predicate, frames);
}

void EngineTest::UseLockStep(float bound) {
    m_lockStepBound = bound;
    RestartEngine();
}

void EngineTest::RestartEngine() {
    m_engine.reset();
    m_engine = std::make_unique<engine::Engine>(MakeConfig());
    engine::Statics::ResetAll();
}

}  // namespace testing_support
