#include "game/world/CharacterWalkAway.h"

#include <optional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/state/Global.h"
#include "game/world/ScriptedMotion.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(CharacterWalkAway);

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
    if (!world::ApproachStep(*transform(), m_vTargetPosition, engine::Time::deltaTime(),
                             world::kWalkApproachRate, world::kWalkArrivalDistance))
        return;
    m_bMovingToTarget = false;
    world::PlayClip(gameObject(), "idle");
    if (engine::GameObject* player = Global::GetPlayer())
        transform()->LookAt(player->transform()->position());
}
