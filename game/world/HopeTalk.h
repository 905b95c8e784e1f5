#pragma once
// The guide bird "Hope": flies in a straight line to a point ID or a
// position, at constant speed (a flight lasts its distance times 0.15 s).
// Scripts wait for her arrival by polling m_bMovingToTarget.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Types.h"
#include "game/state/Links.h"

class HopeTalk : public engine::Component, public HopeTalkLink {
public:
    engine::Vector3 m_vStartPosition{0, 0, 0};
    engine::Vector3 m_vTargetPosition{0, 0, 0};
    bool m_bMovingToTarget = false;
    // The flight's duration in seconds, despite its name.
    float m_fTuiFlySpeed = 1.f;
    // Progress 0..1; a new order keeps it, only an arrival puts it back to 0.
    float time = 0.f;

    void HopeFlyTo(const std::string& _flyTargetPositionID) override;
    void HopeFlyTo(engine::Vector3 _flyTargetPosition);
    void HopeFlyMotion(const std::string& _flyTargetPositionID,
                       const std::string& _flyStartPositionID);
    void HopeFlyMotion(const std::string& _flyTargetPositionID, engine::Vector3 _flyStartPosition);

protected:
    void Update() override;

private:
    void Fly(engine::Vector3 from, engine::Vector3 to);
    void Arrive();
};
