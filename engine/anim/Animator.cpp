/*
 * Runs a state machine driven by the game over a shared, read-only controller: the controller
 * holds the states and parameter declarations, while each animator keeps its own values, current
 * state index and time. SetController resets all three, Play moves the index, Advance only adds
 * time, and the state info is worked out from index and time on request. The parameter setters and
 * getters all go through one checked lookup. A state index of 0 or more implies that a controller
 * is set, so code that tests the index does not test the pointer.
 */
#include "engine/anim/Animator.h"

#include <map>
#include <utility>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Held in a function so the map exists before its first use, even from another file's static
// initialiser; std::less<> lets a string_view search it without building a string.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Controllers() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>
        controllers;
    return controllers;
}

const char* TypeName(AnimatorController::ParameterType type) {
    switch (type) {
        case AnimatorController::ParameterType::Float:
            return "float";
        case AnimatorController::ParameterType::Int:
            return "int";
        case AnimatorController::ParameterType::Bool:
            return "bool";
        case AnimatorController::ParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

// Replaces the entry only: animators that already hold the earlier controller keep it alive and go
// on using it.
void AnimatorController::Register(const std::string& name,
                                  std::shared_ptr<const AnimatorController> controller) {
    Controllers()[name] = std::move(controller);
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view name) {
    auto it = Controllers().find(name);
    return it == Controllers().end() ? nullptr : it->second;
}

void Animator::OnEnable() {
    AnimationSystem::Get().Add(*this);
}
void Animator::OnDisable() {
    AnimationSystem::Get().Remove(*this);
}

// Starts over even when given the same controller; only the speed carries over. Null leaves no
// parameters and state -1.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    m_values.clear();
    m_state = -1;
    m_time = 0.f;
    if (!m_controller) return;
    for (const auto& p : m_controller->parameters)
        m_values.push_back({p.name, Value{p.type, p.defaultValue}});
    if (!m_controller->states.empty()) m_state = 0;
}

void Animator::Play(std::string_view stateName, std::optional<float> normalizedTime) {
    if (!m_controller) {
        Log::Warning("<Animator>: '" + name() + "' has no controller to play '" +
                     std::string(stateName) + "' on");
        return;
    }
    const auto& states = m_controller->states;
    for (int i = 0; i < static_cast<int>(states.size()); ++i) {
        if (states[static_cast<std::size_t>(i)].name != stateName) continue;
        // Lets the game call Play every frame without restarting the state; passing a time, even
        // 0, does move it.
        if (i == m_state && !normalizedTime) return;
        m_state = i;
        // With a length of 2, a normalized time of 0.5 starts at 1 second.
        m_time = normalizedTime.value_or(0.f) * states[static_cast<std::size_t>(i)].length;
        return;
    }
    Log::Warning("<Animator>: '" + name() + "' has no state '" + std::string(stateName) + "'");
}

std::string Animator::currentStateName() const {
    return m_state >= 0 ? m_controller->states[static_cast<std::size_t>(m_state)].name
                        : std::string();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    AnimatorStateInfo info;
    if (m_state < 0) return info;
    const auto& s = m_controller->states[static_cast<std::size_t>(m_state)];
    info.name = s.name;
    info.length = s.length;
    info.loop = s.loop;
    // m_time is not wrapped, so 3 seconds into a length of 2 gives 1.5, looping or not; a state
    // without length reads 0 instead of dividing by zero.
    info.normalizedTime = s.length > 0.f ? m_time / s.length : 0.f;
    return info;
}

void Animator::Advance(float dt) {
    if (m_state >= 0) m_time += dt * m_speed;
}

const Animator::Value* Animator::Parameter(std::string_view param,
                                           AnimatorController::ParameterType type,
                                           const char* action) const {
    for (const auto& [n, v] : m_values) {
        if (n != param) continue;
        // One-way: a bool request accepts a trigger, so SetBool and GetBool work on both, but a
        // trigger request on a bool is refused with the warning.
        const bool boolish = type == AnimatorController::ParameterType::Bool &&
                             v.type == AnimatorController::ParameterType::Trigger;
        if (v.type == type || boolish) return &v;
        Log::Warning("<Animator>: cannot " + std::string(action) + " '" + std::string(param) +
                     "' of '" + name() + "': it is a " + TypeName(v.type) + " parameter");
        return nullptr;
    }
    Log::Warning("<Animator>: cannot " + std::string(action) + " '" + std::string(param) + "': '" +
                 name() + "' has no such parameter");
    return nullptr;
}

Animator::Value* Animator::Parameter(std::string_view param, AnimatorController::ParameterType type,
                                     const char* action) {
    // as_const selects the const overload; without it this would call itself without end. The cast
    // is allowed because this object is not const here. The pointer holds until SetController
    // rebuilds m_values.
    return const_cast<Value*>(std::as_const(*this).Parameter(param, type, action));
}

void Animator::SetBool(std::string_view n, bool value) {
    if (Value* v = Parameter(n, AnimatorController::ParameterType::Bool, "set"))
        v->value = value ? 1.f : 0.f;
}
bool Animator::GetBool(std::string_view n) const {
    const Value* v = Parameter(n, AnimatorController::ParameterType::Bool, "read");
    return v && v->value != 0.f;
}
void Animator::SetInteger(std::string_view n, int value) {
    if (Value* v = Parameter(n, AnimatorController::ParameterType::Int, "set"))
        v->value = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view n) const {
    const Value* v = Parameter(n, AnimatorController::ParameterType::Int, "read");
    return v ? static_cast<int>(v->value) : 0;
}
void Animator::SetFloat(std::string_view n, float value) {
    if (Value* v = Parameter(n, AnimatorController::ParameterType::Float, "set")) v->value = value;
}
float Animator::GetFloat(std::string_view n) const {
    const Value* v = Parameter(n, AnimatorController::ParameterType::Float, "read");
    return v ? v->value : 0.f;
}
void Animator::SetTrigger(std::string_view n) {
    if (Value* v = Parameter(n, AnimatorController::ParameterType::Trigger, "set")) v->value = 1.f;
}
void Animator::ResetTrigger(std::string_view n) {
    if (Value* v = Parameter(n, AnimatorController::ParameterType::Trigger, "reset"))
        v->value = 0.f;
}

}  // namespace engine
