/*
 * Draws floats, ints and points from the current engine's one generator, so a draw anywhere shifts
 * what later calls return.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Engine.h"

namespace engine {

void Random::InitState(unsigned seed) { Engine::Current().random().seed(seed); }

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    const float t = value();
    return min + (max - min) * t;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Engine::Current().random());
}

float Random::value() {
    auto& gen = Engine::Current().random();
    // 24 bits mapped onto [0, 1], both ends reachable.
    return float(gen() & 0xFFFFFF) / float(0xFFFFFF);
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
        // About 52% of the cube lies inside the sphere, so roughly two tries are needed on
        // average.
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

}  // namespace engine
