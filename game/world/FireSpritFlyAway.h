#pragma once
// A fire spirit that flies off once and vanishes: it hovers where it was
// for a moment (its time starts below zero), flies to its target in about
// 3.3 s and deactivates its object. The component serves one flight.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Types.h"
#include "game/state/Links.h"

class FireSpritFlyAway : public engine::Component, public MoveAwayLink {
public:
    // Where the spirit stood when the component started.
    engine::Vector3 m_start{0, 0, 0};
    engine::Vector3 m_vTargetPosition{0, 0, 0};
    // Level scripts also set it directly to send the spirit off.
    bool m_bMovingToTarget = false;
    float m_fTime = -0.2f;

    void FireSpritFlyTo(std::string_view _flyTargetPositionID);
    // Sets off along the target already set (a resumed level does this).
    void StartMovingToTarget() override { m_bMovingToTarget = true; }

protected:
    void Start() override;
    void Update() override;
};
