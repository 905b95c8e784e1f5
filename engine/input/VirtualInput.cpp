/*
 * Implements virtual controls and their registry, which lives in the current engine's InputModule
 * as two maps keyed by name. Makers set values directly on the shared axis or button objects,
 * without the action queue. The reads by name at the end go back through InputModule, which merges
 * them with the keys and mouse.
 */
#include "engine/input/VirtualInput.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"

namespace engine {

namespace {

InputModule& Module() {
    return Engine::Current().GetModule<InputModule>();
}

// Shared by axes and buttons. A null item is refused silently, a taken name with an error, and the
// item already registered stays.
template <class Map, class Ptr>
bool RegisterIn(Map& map, const Ptr& item, const char* kind) {
    if (!item) return false;
    if (map.contains(item->name())) {
        Log::Error("<VirtualInput>: there is already a virtual " + std::string(kind) + " named '" +
                   item->name() + "' registered");
        return false;
    }
    map.emplace(item->name(), item);
    return true;
}

// Compares the object as well as the name, so an old control being removed cannot unregister a
// newer one that took its name.
template <class Map, class T>
void RemoveIfRegistered(Map& map, const T* item) {
    auto it = map.find(item->name());
    if (it != map.end() && it->second.get() == item) map.erase(it);
}

}  // namespace

void VirtualAxis::Remove() {
    // A control is shared and may outlive the engine; without a current one there is no registry
    // to leave.
    if (Engine::HasCurrent()) RemoveIfRegistered(Module().virtualAxes(), this);
}

void VirtualButton::Pressed() {
    // Repeated calls while held keep the first frame, so GetButtonDown is true in the frame of the
    // actual press and not again until after a release.
    if (!m_held) m_downFrame = Time::frameCount();
    m_held = true;
}

void VirtualButton::Released() {
    // Releasing a button that is not held records no up frame.
    if (m_held) m_upFrame = Time::frameCount();
    m_held = false;
}

bool VirtualButton::GetButtonDown() const {
    // 0 means never pressed; without that test an untouched button would read as down while the
    // frame count is 0.
    return m_downFrame != 0 && m_downFrame == Time::frameCount();
}
bool VirtualButton::GetButtonUp() const {
    return m_upFrame != 0 && m_upFrame == Time::frameCount();
}

void VirtualButton::Remove() {
    if (Engine::HasCurrent()) RemoveIfRegistered(Module().virtualButtons(), this);
}

bool VirtualInput::RegisterVirtualAxis(const VirtualAxisPtr& axis) {
    return RegisterIn(Module().virtualAxes(), axis, "axis");
}

void VirtualInput::UnRegisterVirtualAxis(std::string_view name) {
    auto& map = Module().virtualAxes();
    if (auto it = map.find(name); it != map.end()) map.erase(it);
}

bool VirtualInput::AxisExists(std::string_view name) {
    return Module().virtualAxes().contains(name);
}

// The result shares ownership, so it stays usable after the axis is unregistered; null if the name
// is not registered.
VirtualAxisPtr VirtualInput::VirtualAxisReference(std::string_view name) {
    auto& map = Module().virtualAxes();
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

void VirtualInput::SetAxis(std::string_view name, float value) {
    if (auto axis = VirtualAxisReference(name)) {
        axis->Update(value);
    } else {
        Log::Error("<VirtualInput>: no virtual axis named '" + std::string(name) + "'");
    }
}

bool VirtualInput::RegisterVirtualButton(const VirtualButtonPtr& button) {
    return RegisterIn(Module().virtualButtons(), button, "button");
}

void VirtualInput::UnRegisterVirtualButton(std::string_view name) {
    auto& map = Module().virtualButtons();
    if (auto it = map.find(name); it != map.end()) map.erase(it);
}

bool VirtualInput::ButtonExists(std::string_view name) {
    return Module().virtualButtons().contains(name);
}

VirtualButtonPtr VirtualInput::VirtualButtonReference(std::string_view name) {
    auto& map = Module().virtualButtons();
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

float VirtualInput::GetAxis(std::string_view name) {
    return Module().Axis(name);
}
bool VirtualInput::GetButton(std::string_view name) {
    // The second argument picks the question: 0 held, 1 went down, 2 went up.
    return Module().Button(name, 0);
}
bool VirtualInput::GetButtonDown(std::string_view name) {
    return Module().Button(name, 1);
}
bool VirtualInput::GetButtonUp(std::string_view name) {
    return Module().Button(name, 2);
}

}  // namespace engine
