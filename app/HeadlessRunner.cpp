// The headless runner: starts the engine on the build list's start-up scene
// and runs frames until a frame or time bound, printing the log.
//
//   headless_runner [--frames N] [--seconds S] [--frame-time S] [--data DIR] [--scene NAME]

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace {

void Usage() {
    std::cerr << "usage: headless_runner [--frames N] [--seconds S] [--frame-time S] "
                 "[--data DIR] [--scene NAME]\n";
}

}  // namespace

int main(int argc, char** argv) {
    long frames = 600;
    double seconds = -1;
    engine::EngineConfig config;
    config.dataFolder = std::filesystem::path(std::getenv("HOME") ? std::getenv("HOME") : ".") /
                        ".local/share/adventure-game";
    std::string scene;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* value = nullptr;
        if (arg == "--frames" && (value = next())) frames = std::atol(value);
        else if (arg == "--seconds" && (value = next())) seconds = std::atof(value);
        else if (arg == "--frame-time" && (value = next())) config.frameTime = float(std::atof(value));
        else if (arg == "--data" && (value = next())) config.dataFolder = value;
        else if (arg == "--scene" && (value = next())) scene = value;
        else {
            Usage();
            return 2;
        }
    }
    if (seconds > 0 && config.frameTime > 0) frames = long(seconds / config.frameTime + 0.5);

    engine::Log::SetConsoleEnabled(true);
    engine::Engine eng(config);
    if (scene.empty()) scene = engine::SceneManager::SceneNameAt(0);
    engine::Log::Info("<Runner>: starting at scene '" + scene + "' for " + std::to_string(frames) + " frames");
    eng.scenes().LoadNow(scene);
    eng.Run(static_cast<int>(frames));
    engine::Log::Info("<Runner>: stopped after " + std::to_string(eng.clock().frameCount) +
                      " frames in scene '" + engine::SceneManager::GetActiveScene().name + "'");
    return 0;
}
