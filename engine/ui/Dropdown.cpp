#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Text.h"

namespace engine {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) m_options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    m_options.insert(m_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    m_options.clear();
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    const int last = std::max(0, static_cast<int>(m_options.size()) - 1);
    value = std::clamp(value, 0, last);
    if (value == m_value || m_options.empty()) return;
    m_value = value;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(m_value);
}

void Dropdown::SetValue(int value) {
    Set(value, true);
}
void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void Dropdown::SetCaptionText(Text* caption) {
    m_caption = caption;
    RefreshShownValue();
}

std::string Dropdown::caption() const {
    return m_options.empty() ? std::string() : m_options[static_cast<std::size_t>(m_value)].text;
}

void Dropdown::RefreshShownValue() {
    if (Text* t = m_caption.Get()) t->SetText(caption());
}

void Dropdown::Show() {
    if (IsInteractable()) m_expanded = true;
}

void Dropdown::Hide() {
    m_expanded = false;
}

void Dropdown::Choose(int index) {
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData& /*data*/) {
    if (m_expanded) {
        Hide();
    } else {
        Show();
    }
}

}  // namespace engine
