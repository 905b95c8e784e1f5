#pragma once
// A swinging half of the level 2 ice door that turns ever faster about its
// own z axis until its door trigger is entered. Only scene data starts it.

#include "engine/core/Component.h"
#include "engine/core/Types.h"

class IceDoorObjMovement : public engine::Component {
public:
    bool bRotation = false;
    bool m_bStartMoving = false;
    bool m_bMovementComplete = false;
    // Degrees turned this frame; it grows by a quarter degree a frame.
    float m_fAngle = 0.f;
    engine::Vector3 m_vMovement{0, 0, 0};
    engine::Vector3 m_vTarget{0, 0, 0};
    engine::Vector3 m_vOriginalPosition{0, 0, 0};
    float m_fRotateYValue = 0.f;

    void RecalcMovement();
    void ResetOriginalPos();

protected:
    void Start() override;
    void Update() override;
};
