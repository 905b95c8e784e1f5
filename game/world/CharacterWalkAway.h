#pragma once
// A character sent off after a talk: it walks toward a point ID, covering
// each frame the frame time's share of the way left, and stops within half
// a unit of it, facing the player.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Types.h"
#include "game/state/Links.h"

class CharacterWalkAway : public engine::Component, public MoveAwayLink {
public:
    engine::Vector3 m_vTargetPosition{0, 0, 0};
    bool m_bMovingToTarget = false;

    void InteractCharacterWalkTo(std::string_view _walkTargetPositionID);
    // Sets off along the target already set (a resumed level does this).
    void StartMovingToTarget() override { m_bMovingToTarget = true; }

protected:
    void Update() override;
};
