#include "game/world/ScriptedMotion.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace world {

bool ApproachStep(engine::Transform& mover, const engine::Vector3& target, float dt, float rate,
                  float arrival, bool face) {
    if (face) mover.LookAt(target);
    // A share above 1 would overshoot: a long frame lands on the target.
    const float share = std::clamp(dt * rate, 0.f, 1.f);
    mover.SetPosition(glm::mix(mover.position(), target, share));
    return glm::distance(mover.position(), target) < arrival;
}

}  // namespace world
