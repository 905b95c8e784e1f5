#pragma once
// The approach law of the walkers and gliders: each frame covers the frame
// time times a rate of the way that is left, so the mover slows as it
// nears and stops within a threshold (it never lands on the point itself).

#include "engine/core/Types.h"

namespace engine {
class Transform;
}

namespace world {

// Walking characters cover the frame time's share; they stop within 0.5.
inline constexpr float kWalkApproachRate = 1.f;
inline constexpr float kWalkArrivalDistance = 0.5f;

// One frame of the approach: faces the target, moves toward it and says
// whether the mover is now within `arrival` of it (already there counts).
bool ApproachStep(engine::Transform& mover, const engine::Vector3& target, float dt, float rate,
                  float arrival, bool face = true);

}  // namespace world
