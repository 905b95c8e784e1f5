#pragma once
// The prop mover of doors, chest lids, rocks, ice slabs and gems: once a
// script sets m_bStartMoving the prop moves from where the move began to its
// target in 2 s at constant speed, optionally turning toward an end
// rotation, and reports the end in m_bMovementComplete.

#include "engine/core/Component.h"
#include "engine/core/Types.h"
#include "game/state/Links.h"

class ObjectMovement : public engine::Component, public ObjectMovementLink {
public:
    bool bPosition = false;
    bool bRotation = false;
    // When not zero the target is the position plus this offset.
    engine::Vector3 m_vMovement{0, 0, 0};
    engine::Vector3 m_vTarget{0, 0, 0};
    // Euler angles in degrees, world space.
    engine::Vector3 m_endRotation{0, 0, 0};
    bool m_bStartMoving = false;
    bool m_bMovementComplete = false;
    engine::Vector3 m_vOriginalPosition{0, 0, 0};
    // Where the prop stood when the component started; never changed after.
    engine::Vector3 m_vStartPosition{0, 0, 0};
    float m_fMovementProgress = 0.f;
    bool RotationDone = false;
    // Kept for the scenes that set them; nothing reads them.
    engine::Vector3 m_vRotation{0, 0, 0};
    engine::Vector3 m_vRotationBackwards{0, 0, 0};
    float m_fbackWardMovementProgress = 0.f;
    engine::Vector3 m_vRotationElapsed{0, 0, 0};

    // Restarts the move from where the prop stands; the flags stay as they are.
    void RecalcMovement();
    void ResetOriginalPos();
    void StartMoving() override { m_bStartMoving = true; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::StepSequence TurnToEndRotation();
    bool CutOffInLevelSix() const;
};
