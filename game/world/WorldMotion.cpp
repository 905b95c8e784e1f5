/*
 * Moves a transform by one frame's step, either toward a goal or around a centre.
 */
#include "game/world/WorldMotion.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathHelpers.h"

namespace world {

namespace {
constexpr float kCircleDegreesPerFrame = 3.f;
}

void Approach(engine::Transform& moving, const engine::Vector3& goal, float factor) {
    // At 0.02 s and factor 5 the share is 0.1; the clamp keeps a long frame from overshooting the
    // goal.
    const float share = engine::math::Clamp01(engine::Time::deltaTime() * factor);
    moving.SetPosition(engine::math::Lerp(moving.position(), goal, share));
}

void CircleAbout(engine::Transform& moving, const engine::Vector3& centre) {
    moving.RotateAround(centre, engine::math::kUp, kCircleDegreesPerFrame);
}

}  // namespace world
