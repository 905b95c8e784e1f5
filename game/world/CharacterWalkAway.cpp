#include "game/world/CharacterWalkAway.h"

#include <optional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/state/Global.h"
#include "game/world/WorldMotion.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(CharacterWalkAway);

namespace {
// Each frame covers the frame time's share of the way left.
constexpr float kWalkRate = 1.f;
// The walk never lands on the point itself; this near is there.
constexpr float kArrivalDistance = 0.5f;
}  // namespace

void CharacterWalkAway::InteractCharacterWalkTo(std::string_view _walkTargetPositionID) {
    std::optional<engine::Vector3> to =
        world::PointPositionOrLog(_walkTargetPositionID, "CharacterWalkAway");
    if (!to) return;
    world::PlayClip(gameObject(), "walk");
    m_vTargetPosition = *to;
    m_bMovingToTarget = true;
}

void CharacterWalkAway::Update() {
    if (!m_bMovingToTarget) return;
    transform()->LookAt(m_vTargetPosition);
    world::Approach(*transform(), m_vTargetPosition, kWalkRate);
    if (glm::distance(transform()->position(), m_vTargetPosition) >= kArrivalDistance) return;
    m_bMovingToTarget = false;
    world::PlayClip(gameObject(), "idle");
    if (engine::GameObject* player = Global::GetPlayer())
        transform()->LookAt(player->transform()->position());
}
