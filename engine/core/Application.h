#pragma once
// What game code asks of the application: platform, build flags, quitting.

#include <string>

namespace engine {

class Application {
public:
    static const std::string& platform();
    static bool isMobilePlatform();
    static bool isDevelopmentBuild();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static std::string persistentDataPath();
    // Calls OnApplicationQuit on every live component and stops the runner.
    static void Quit();
};

}  // namespace engine
