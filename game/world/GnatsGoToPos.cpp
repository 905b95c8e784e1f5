/*
 * Each frame with a target set, moves the object one Approach step towards it, then latches the
 * finished flag if the distance left after that step is at most 0.1.
 */
#include "game/world/GnatsGoToPos.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "game/world/WorldMotion.h"

ENGINE_REGISTER_COMPONENT(GnatsGoToPos);

namespace {
constexpr float kFinishedDistance = 0.1f;
}

void GnatsGoToPos::Update() {
    if (!TargetPos) return;
    const engine::Vector3 goal = TargetPos->transform()->position();
    world::Approach(*transform(), goal, 1.f);
    if (glm::distance(transform()->position(), goal) <= kFinishedDistance) m_bFinishedMoving = true;
}
