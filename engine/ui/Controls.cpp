// Selectable, Button, Toggle, ToggleGroup and Slider.

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return isActiveAndEnabled() && m_interactable && GroupsAbove(gameObject()).interactable;
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    if (IsInteractable()) EventSystem::SetSelectedGameObject(gameObject());
}

Text* Button::label() const {
    return gameObject()->GetComponentInChildren<Text>(true);
}

void Button::OnPointerClick(PointerEventData& /*data*/) {
    if (IsInteractable()) onClick.Invoke();
}

// --- Toggle ---

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

// The early return means listeners hear real changes only. The state is stored before the group is
// told, and the group switches the others off before this toggle's listeners run, so they find the
// group already settled.
void Toggle::Set(bool on, bool notify) {
    if (m_isOn == on) return;
    m_isOn = on;
    if (on) {
        if (ToggleGroup* g = m_group.Get()) g->TurnedOn(this);
    }
    if (notify) onValueChanged.Invoke(on);
}

// Leaves the old group before joining the new one, so the toggle is not listed in both. A toggle
// that is on when it joins switches the group's other toggles off; null just leaves.
void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.Get()) old->Unregister(this);
    m_group = group;
    if (group) {
        group->Register(this);
        if (m_isOn) group->TurnedOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    ToggleGroup* g = m_group.Get();
    // The group's rule holds for clicks only: SetIsOn(false) from code can still leave the group
    // with nothing on.
    if (m_isOn && g && !g->allowSwitchOff()) return;
    SetIsOn(!m_isOn);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = m_group.Get()) g->Unregister(this);
}

void ToggleGroup::Register(Toggle* toggle) {
    // Entries whose toggle has gone are dropped here, and a toggle already listed is not added
    // again.
    std::erase_if(m_toggles, [](const Ref<Toggle>& t) { return t.IsEmpty(); });
    if (std::find(m_toggles.begin(), m_toggles.end(), toggle) == m_toggles.end())
        m_toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase_if(m_toggles,
                  [toggle](const Ref<Toggle>& t) { return t.IsEmpty() || t.Get() == toggle; });
}

void ToggleGroup::TurnedOn(Toggle* toggle) {
    // Works on a copy, because SetIsOn calls listeners and these may add or remove toggles while
    // the loop runs.
    const auto toggles = m_toggles;
    for (const auto& t : toggles) {
        if (Toggle* other = t.Get(); other && other != toggle) other->SetIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : m_toggles) {
        if (Toggle* toggle = t.Get(); toggle && toggle->isOn()) out.push_back(toggle);
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    const auto toggles = m_toggles;
    for (const auto& t : toggles) {
        if (Toggle* toggle = t.Get()) toggle->SetIsOn(false);
    }
}

// --- Slider ---

float Slider::Clamp(float v) const {
    // Ordering the bounds first allows a reversed range: with min 10 and max 0 the value still
    // stays within 0 to 10, where std::clamp needs its low bound first.
    v = std::clamp(v, std::min(m_min, m_max), std::max(m_min, m_max));
    return m_wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float value, bool notify) {
    const float v = Clamp(value);
    // Compared after clamping, so in a range of 0 to 1 a slider already at 1 ignores a request for
    // 5 and calls no listener.
    if (v == m_value) return;
    m_value = v;
    if (notify) onValueChanged.Invoke(v);
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = max;
    // Fits the old value to the new range: 8 becomes 5 when the range shrinks to 0..5, and
    // listeners hear of it. A value that still fits calls nobody, even though normalizedValue may
    // have changed.
    Set(m_value, true);
}

void Slider::SetWholeNumbers(bool v) {
    m_wholeNumbers = v;
    Set(m_value, true);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it reads as 0. A reversed range works too: 2.5
    // between min 10 and max 0 gives 0.75.
    return m_max == m_min ? 0.f : (m_value - m_min) / (m_max - m_min);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(m_min + (m_max - m_min) * t);
}

// Brings the pointer into the slider's own space, so the slider's position, scale and rotation are
// accounted for, and uses only x. With a rectangle 200 wide starting at -100, a local x of 50
// gives 150 / 200 = 0.75. Past either end the slider stays at that end.
void Slider::FollowPointer(Vector2 screenPoint) {
    const RectTransform* r = RectTransform::Of(gameObject());
    const Vector4 local =
        transform()->worldToLocalMatrix() * Vector4(screenPoint.x, screenPoint.y, 0, 1);
    const Rect rect = r->rect();
    if (rect.width <= 0) return;
    SetNormalizedValue(std::clamp((local.x - rect.xMin()) / rect.width, 0.f, 1.f));
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) FollowPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    // Tested on each drag event, so a slider made non-interactable in mid-drag stops following the
    // pointer.
    if (IsInteractable()) FollowPointer(data.position);
}

}  // namespace engine
