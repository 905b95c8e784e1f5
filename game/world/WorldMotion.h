#pragma once
// The two per-frame motions of the gnats and the things they turn into:
// an approach that covers a share of the remaining way each frame, and the
// circling of a swarm, which turns by a fixed angle per frame (not per
// second), as the scenes were tuned for.

#include "engine/core/Types.h"

namespace engine {
class Transform;
}

namespace world {

// The object moves frame time x factor of its remaining way toward the goal
// (the whole way once that share reaches 1).
void Approach(engine::Transform& moving, const engine::Vector3& goal, float factor);
// One frame of circling: 3 degrees about the vertical axis through centre.
void CircleAbout(engine::Transform& moving, const engine::Vector3& centre);

}  // namespace world
