/*
 * Forwards enabling and step sequences to the current engine, and reads the transform and name
 * through the owning object.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace engine {

Transform* Component::transform() const { return m_gameObject ? m_gameObject->transform() : nullptr; }

const std::string& Component::name() const {
    // Static, so the returned reference stays valid without an object.
    static const std::string empty;
    return m_gameObject ? m_gameObject->name() : empty;
}

void Component::SetEnabled(bool enabled) {
    // Repeating the current state triggers no refresh.
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    if (Engine::HasCurrent()) Engine::Current().RefreshComponent(*this);
}

SequenceHandle Component::StartSequence(StepSequence sequence) {
    // The engine takes over the sequence, with this component as its owner.
    return Engine::Current().StartSequence(*this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle handle) { Engine::Current().StopSequence(handle); }

void Component::StopAllSequences() { Engine::Current().StopAllSequences(*this); }

}  // namespace engine
