/*
 * Moves the object in a straight line at constant speed by mixing start and target with a progress
 * value that grows with time. FireSpritFlyTo takes the start afresh; when only the flag is set,
 * the position recorded by Start is used.
 */
#include "game/world/FireSpritFlyAway.h"

#include <algorithm>
#include <optional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(FireSpritFlyAway);

namespace {
// Flight progress per second: the flight itself takes 1 / 0.3 s.
constexpr float kFlightRate = 0.3f;
}  // namespace

void FireSpritFlyAway::Start() {
    m_start = transform()->position();
}

void FireSpritFlyAway::FireSpritFlyTo(std::string_view _flyTargetPositionID) {
    std::optional<engine::Vector3> to =
        world::PointPositionOrLog(_flyTargetPositionID, "FireSpritFlyAway");
    if (!to) return;
    m_start = transform()->position();
    world::PlayClip(gameObject(), "fly");
    m_vTargetPosition = *to;
    m_bMovingToTarget = true;
}

void FireSpritFlyAway::Update() {
    if (!m_bMovingToTarget) return;
    transform()->LookAt(m_vTargetPosition);
    m_fTime += engine::Time::deltaTime() * kFlightRate;
    // The clamp holds the spirit at its start while progress is negative, about 0.67 s from -0.2,
    // and keeps the last step from passing the target.
    transform()->SetPosition(glm::mix(m_start, m_vTargetPosition, std::clamp(m_fTime, 0.f, 1.f)));
    if (m_fTime > 1.f) {
        m_bMovingToTarget = false;
        gameObject()->SetActive(false);
    }
}
