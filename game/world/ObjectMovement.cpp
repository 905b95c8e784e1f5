#include "game/world/ObjectMovement.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathHelpers.h"
#include "game/state/Global.h"
#include "game/world/triggerflags/TriggerFlags.h"
#include "game/world/Links.h"

ENGINE_REGISTER_COMPONENT(ObjectMovement);

namespace {

// Progress per second: every move lasts 2 s, whatever its length.
constexpr float kProgressRate = 0.5f;
// Close enough to the end rotation to stop turning, in degrees.
constexpr float kRotationTolerance = 0.5f;
// Each turning sequence turns this many degrees per second.
constexpr float kTurnDegreesPerSecond = 1.f;
// The level 6 scene's place in the build list.
constexpr int kLevelSixBuildIndex = 8;

bool IsZero(const engine::Vector3& v) { return v == engine::Vector3(0, 0, 0); }

bool DoorTriggerEntered(const std::string& name) {
    auto* trigger = engine::FindOnObject<DoorTriggerEnter>(name);
    return trigger && trigger->m_DoorTriggerEntered;
}

}  // namespace

void ObjectMovement::Start() {
    const engine::Vector3 here = transform()->position();
    if (!IsZero(m_vMovement)) m_vTarget = here + m_vMovement;
    m_vOriginalPosition = here;
    m_vStartPosition = here;
}

void ObjectMovement::RecalcMovement() {
    m_fMovementProgress = 0.f;
    m_vOriginalPosition = transform()->position();
    if (!IsZero(m_vMovement)) m_vTarget = m_vOriginalPosition + m_vMovement;
}

void ObjectMovement::ResetOriginalPos() {
    m_vOriginalPosition = transform()->position();
}

void ObjectMovement::Update() {
    if (!m_bStartMoving || m_bMovementComplete) return;
    m_fMovementProgress += engine::Time::deltaTime() * kProgressRate;
    if (bPosition) {
        transform()->SetPosition(
            glm::mix(m_vOriginalPosition, m_vTarget, std::min(m_fMovementProgress, 1.f)));
    }
    // One more turning sequence joins in every frame of the move, so the
    // turn speeds up the longer the move runs.
    if (bRotation) StartSequence(TurnToEndRotation());
    if (m_fMovementProgress >= 1.f) m_bMovementComplete = true;
    if (CutOffInLevelSix()) m_bMovementComplete = true;
}

engine::StepSequence ObjectMovement::TurnToEndRotation() {
    engine::Ref<ObjectMovement> self(this);
    RotationDone = false;
    while (self && !self->RotationDone) {
        engine::Transform* t = self->transform();
        const engine::Quaternion end = engine::math::Euler(self->m_endRotation);
        if (engine::math::Angle(t->rotation(), end) < kRotationTolerance) self->RotationDone = true;
        t->SetRotation(engine::math::RotateTowards(
            t->rotation(), end, engine::Time::deltaTime() * kTurnDegreesPerSecond));
        co_await engine::WaitForNextFrame();
    }
}

// Until the guard is passed, anything standing in either trigger of the
// current door stops every move in the level 6 scene where it is.
bool ObjectMovement::CutOffInLevelSix() const {
    if (engine::SceneManager::GetActiveScene().buildIndex != kLevelSixBuildIndex) return false;
    if (!engine::GameObject::Find("Level6")) return false;
    auto* script = engine::FindOnObject<LevelSixGuardLink>("Level6", "LevelSixScript");
    if (script && script->GuardPassed()) return false;
    const int door = Global::m_L6CurrentDoorNum;
    if (door < 1 || door > 4) return false;
    const std::string stem = "Door" + std::to_string(door);
    return DoorTriggerEntered(stem + "LeftTrigger") || DoorTriggerEntered(stem + "RightTrigger");
}
