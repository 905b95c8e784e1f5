/*
 * Starts a sequence when the chosen object enters, and reports its end through a timed wait of the
 * sequence's length.
 */
#include "game/levels/TimelineTriggerZone.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/StepSequence.h"
#include "engine/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(TimelineTriggerZone);

namespace {

// The finish comes one sequence length after the start, on the main thread.
engine::StepSequence FinishAfter(engine::Ref<TimelineTriggerZone> zone, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The zone may be gone after the wait.
    if (zone) zone->FinishInvoke();
}

}  // namespace

void TimelineTriggerZone::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject() != triggeringGameObject.Get()) return;
    if (triggerType == TriggerType::Once && m_AlreadyTriggered) return;
    OnDirectorPlay.Invoke();
    // Without a director the wait is zero seconds, and both events are still raised.
    float seconds = 0.f;
    if (engine::SequencePlayer* player = director.Get()) {
        player->Play();
        seconds = static_cast<float>(player->duration());
    }
    // In Everytime mode this is recorded but does not block.
    m_AlreadyTriggered = true;
    StartSequence(FinishAfter(engine::Ref<TimelineTriggerZone>(this), seconds));
}

void TimelineTriggerZone::FinishInvoke() { OnDirectorFinish.Invoke(); }
