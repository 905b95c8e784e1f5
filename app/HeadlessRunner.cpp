// The headless runner: starts the engine on the build list's start-up scene
// and runs frames until a frame or time bound, printing the log.
//
//   headless_runner [--frames N] [--seconds S] [--frame-time S] [--data DIR] [--scene NAME]
//                   [--fast [--start-time YYYY-MM-DDTHH:MM:SS]] [--development-build]
//
// Frames are paced to the frame time on the wall clock, as on a device, so
// work that finishes on worker threads (requests, the remote configuration)
// lands within the run. --fast runs the frames back to back in lock-step: a
// frame waits for the requests and service tasks under way, and the calendar
// clock follows game time (from --start-time, in UTC, or from the moment the
// run starts), so that a run gives the same log whatever the machine's load.
// The game runs as a release build; --development-build turns on what only
// testers get (such as the R key that counts a matching screen as done).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/clock/WallClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/services/RemoteConfigService.h"

namespace {

void Usage() {
    std::cerr << "usage: headless_runner [--frames N] [--seconds S] [--frame-time S] "
                 "[--data DIR] [--scene NAME] [--fast [--start-time YYYY-MM-DDTHH:MM:SS]] "
                 "[--development-build]\n";
}

std::optional<engine::WallTimePoint> ParseUtc(const char* text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute,
                    &second) != 6) {
        return std::nullopt;
    }
    return engine::MakeUtcTimePoint(year, month, day, hour, minute, second);
}

}  // namespace

int main(int argc, char** argv) {
    long frames = 600;
    double seconds = -1;
    engine::EngineConfig config;
    config.developmentBuild = false;
    config.dataFolder = std::filesystem::path(std::getenv("HOME") ? std::getenv("HOME") : ".") /
                        ".local/share/adventure-game";
    std::string scene;
    bool fast = false;
    std::optional<engine::WallTimePoint> startTime;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* value = nullptr;
        if (arg == "--frames" && (value = next())) frames = std::atol(value);
        else if (arg == "--seconds" && (value = next())) seconds = std::atof(value);
        else if (arg == "--frame-time" && (value = next())) config.frameTime = float(std::atof(value));
        else if (arg == "--data" && (value = next())) config.dataFolder = value;
        else if (arg == "--scene" && (value = next())) scene = value;
        else if (arg == "--fast") fast = true;
        else if (arg == "--development-build") config.developmentBuild = true;
        else if (arg == "--start-time" && (value = next()) && (startTime = ParseUtc(value))) {}
        else {
            Usage();
            return 2;
        }
    }
    if (seconds > 0 && config.frameTime > 0) frames = long(seconds / config.frameTime + 0.5);
    config.lockStep = fast;

    engine::Log::SetConsoleEnabled(true);
    engine::Engine eng(config);
    std::shared_ptr<engine::ManualWallClock> calendar;
    if (fast) {
        calendar = std::make_shared<engine::ManualWallClock>(
            startTime.value_or(std::chrono::time_point_cast<std::chrono::seconds>(
                std::chrono::system_clock::now())));
        engine::WallClock::SetSource(calendar);
    }
    if (scene.empty()) scene = engine::SceneManager::SceneNameAt(0);
    // Without a hosted configuration service the game's remote configuration
    // comes from the values shipped with the content, unless a setting names
    // another file.
    if (!engine::Prefs::HasKey(engine::kRemoteConfigFileSetting)) {
        engine::Prefs::SetString(engine::kRemoteConfigFileSetting,
                                 std::string(RUNNER_CONTENT_DIR) + "/config/RemoteConfig.json");
    }
    engine::Log::Info("<Runner>: starting at scene '" + scene + "' for " + std::to_string(frames) + " frames");
    // Testers' shortcuts are on; say so, so that no log of such a run passes for a player's.
    if (config.developmentBuild) engine::Log::Info("<Runner>: a development build");
    eng.scenes().LoadNow(scene);
    const auto frameTime = std::chrono::duration<double>(config.frameTime);
    auto due = std::chrono::steady_clock::now();
    for (long i = 0; i < frames && !eng.quitRequested(); ++i) {
        eng.Step();
        if (fast) {
            calendar->Advance(
                std::chrono::duration_cast<std::chrono::system_clock::duration>(frameTime));
            continue;
        }
        due += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameTime);
        std::this_thread::sleep_until(due);
    }
    engine::Log::Info("<Runner>: stopped after " + std::to_string(eng.clock().frameCount) +
                      " frames in scene '" + engine::SceneManager::GetActiveScene().name + "'");
    return 0;
}
