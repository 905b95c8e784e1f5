#pragma once
// Frame time as game code reads it. The headless loop advances a fixed,
// configurable frame time, so every run of the same inputs is the same.

#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();          // scaled time of this frame
    static float unscaledDeltaTime();
    static float time();               // scaled time since start
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup();
    static float timeSinceLevelLoad();  // scaled time since the last scene load
    static std::uint64_t frameCount();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);  // 0 pauses scaled time
    // Inside a physics step: the fixed step; elsewhere: deltaTime.
    static bool inFixedTimeStep();
};

}  // namespace engine
