#pragma once
// Seeded random numbers from the current engine (seed in EngineConfig).

#include "engine/core/Types.h"

namespace engine {

class Random {
public:
    static void InitState(unsigned seed);
    // Inclusive of both ends.
    static float Range(float min, float max);
    // Upper bound excluded; returns min when max <= min.
    static int Range(int min, int max);
    static float value();  // 0..1 inclusive
    static Vector3 insideUnitSphere();
};

}  // namespace engine
