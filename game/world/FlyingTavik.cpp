/*
 * Alternates between a countdown and an appearance, while the glide runs on its own flag. When the
 * delay runs out Update raises bSpawn, and Spawn in the next frame sets position, Target and
 * bFlying and draws the next delay. A short delay can therefore move the Tavik to a new edge in
 * mid-flight.
 */
#include "game/world/FlyingTavik.h"

#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/world/WorldMotion.h"

ENGINE_REGISTER_COMPONENT(FlyingTavik);

namespace {
constexpr float kMaxSpawnDelay = 10.f;
constexpr float kGlideRate = 0.7f;
constexpr float kArrivalDistance = 1.f;
// Far enough past the edge to come in unseen.
constexpr float kOffScreenPixels = 180.f;
constexpr float kLowestPixels = 100.f;
constexpr float kHighestPixels = 500.f;
// In front of the near plane, so the Tavik is never clipped.
constexpr float kDepthBeyondNearPlane = 5.f;
}  // namespace

void FlyingTavik::Start() {
    fSpawnDelay = engine::Random::Range(0.f, kMaxSpawnDelay);
}

void FlyingTavik::Update() {
    if (bSpawn) {
        Spawn();
    } else {
        fSpawnDelay -= engine::Time::deltaTime();
        // The appearance comes in the next frame.
        if (fSpawnDelay <= 0.f) bSpawn = true;
    }
    if (!bFlying) return;
    // Each step covers a share of the way left, so the target itself is not reached and coming
    // within one unit has to count as arrival.
    world::Approach(*transform(), Target, kGlideRate);
    if (glm::distance(transform()->position(), Target) < kArrivalDistance) bFlying = false;
}

void FlyingTavik::Spawn() {
    engine::Camera* camera = engine::Camera::main();
    // Without a camera there are no screen edges to start from; drawing a new delay keeps the
    // error from being logged every frame.
    if (!camera) {
        engine::Log::Error("<FlyingTavik_Error>: no main camera to fly across");
        bSpawn = false;
        fSpawnDelay = engine::Random::Range(0.f, kMaxSpawnDelay);
        return;
    }
    const float depth = camera->nearClipPlane() + kDepthBeyondNearPlane;
    // Each end gets its own height, so the path usually slopes. At a width of 1280 pixels the ends
    // lie at x -180 and 1460.
    const float h1 = engine::Random::Range(kLowestPixels, kHighestPixels);
    const float h2 = engine::Random::Range(kLowestPixels, kHighestPixels);
    const engine::Vector3 left = camera->ScreenToWorldPoint({-kOffScreenPixels, h1, depth});
    const engine::Vector3 right = camera->ScreenToWorldPoint(
        {float(camera->pixelWidth()) + kOffScreenPixels, h2, depth});
    const bool fromRight = engine::Random::Range(0, 2) == 1;
    transform()->SetPosition(fromRight ? right : left);
    Target = fromRight ? left : right;
    fSpawnDelay = engine::Random::Range(0.f, kMaxSpawnDelay);
    bSpawn = false;
    bFlying = true;
}

void FlyingTavik::Kill() {
    SetEnabled(false);
    gameObject()->SetActive(false);
}
