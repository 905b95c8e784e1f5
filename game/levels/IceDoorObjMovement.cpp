/*
 * Turns one half of the door a step further each frame, choosing the direction by which of two
 * points the object's name matches. It runs while bRotation and m_bStartMoving are set and
 * m_bMovementComplete is not. The movement vectors are only recorded here; the turning does not
 * use them.
 */
#include "game/levels/IceDoorObjMovement.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lookup.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/state/Global.h"
#include "game/world/triggerflags/TriggerFlags.h"

ENGINE_REGISTER_COMPONENT(IceDoorObjMovement);

namespace {

constexpr float kSpeedUp = 0.25f;

bool IsHalf(const engine::GameObject& self, const char* pointId) {
    const engine::GameObject* half = Global::GetGameObjectByID(pointId);
    return half && half->name() == self.name();
}

}  // namespace

void IceDoorObjMovement::Start() {
    const engine::Vector3 here = transform()->position();
    // A zero m_vMovement leaves m_vTarget at the value it already had.
    if (m_vMovement != engine::Vector3(0, 0, 0)) m_vTarget = here + m_vMovement;
    m_vOriginalPosition = here;
    m_fRotateYValue = transform()->rotation().y;
}

void IceDoorObjMovement::RecalcMovement() {
    m_vOriginalPosition = transform()->position();
    if (m_vMovement != engine::Vector3(0, 0, 0)) m_vTarget = m_vOriginalPosition + m_vMovement;
}

void IceDoorObjMovement::ResetOriginalPos() { m_vOriginalPosition = transform()->position(); }

void IceDoorObjMovement::Update() {
    if (!m_bStartMoving || m_bMovementComplete || !bRotation) return;
    bool gateEntered = false;
    if (IsHalf(*gameObject(), "32009")) {
        // This is the step, not the total: the first four frames turn by -0.25, -0.5, -0.75 and
        // -1, together -2.5 degrees.
        m_fAngle -= kSpeedUp;
        auto* gate = engine::FindOnObject<LeftDoorTriggerEnter>("LeftDoorTrigger");
        gateEntered = gate && gate->m_leftDoorTriggerEntered;
    } else if (IsHalf(*gameObject(), "32010")) {
        m_fAngle += kSpeedUp;
        auto* gate = engine::FindOnObject<RightDoorTriggerEnter>("RightDoorTrigger");
        gateEntered = gate && gate->m_rightDoorTriggerEntered;
    } else {
        return;
    }
    // Tested before the turn, so the step just enlarged is not applied; the flag keeps the half
    // still even if the trigger's own flag is cleared later.
    if (gateEntered) {
        m_bMovementComplete = true;
        return;
    }
    transform()->Rotate({0, 0, m_fAngle});
}
