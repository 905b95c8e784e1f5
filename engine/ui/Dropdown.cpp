/*
 * Keeps a dropdown's options, chosen index and caption in step, and builds and removes its option
 * list. SetValue and Choose end in Set, which updates the caption and then, if asked, calls the
 * listeners. Show builds the rows from the options as they are at that moment, and a click on a
 * row comes back through Choose. The list is created outside the dropdown's own hierarchy, so
 * m_list is what finds it again for closing.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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
    // Back to 0 so that the index is valid for whatever options are added next; listeners are not
    // called.
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    // Never below 0, since std::clamp needs ordered bounds even without options. With three
    // options, a value of 7 becomes 2.
    const int last = std::max(0, static_cast<int>(m_options.size()) - 1);
    value = std::clamp(value, 0, last);
    if (value == m_value || m_options.empty()) return;
    m_value = value;
    // The caption changes before the listeners run, so they can read the new text.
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

namespace {
// Above every screen's canvas, as an open list lies over what is under it.
constexpr int kListSortingOrder = 30000;
}  // namespace

void Dropdown::Show() {
    if (!IsInteractable() || m_expanded) return;
    m_expanded = true;
    ShowList();
}

void Dropdown::Hide() {
    m_expanded = false;
    CloseList();
}

void Dropdown::OnDisable() {
    // The list is not a child of the dropdown, so it would stay on the screen if it were not
    // closed here.
    Hide();
}

void Dropdown::ShowList() {
    RectTransform* self = RectTransform::Of(gameObject());
    if (!self || m_options.empty()) return;
    RectTransform* list = RectTransform::CreateElement(gameObject()->name() + " List");
    auto* canvas = list->gameObject()->AddComponent<Canvas>();
    canvas->SetSortingOrder(kListSortingOrder);
    // The rows below are placed relative to this canvas's centre, so it must have its screen size
    // first.
    canvas->FitScreen();
    m_list = list;

    // On a screen 600 high, 20 options under a dropdown 40 high get rows of min(40, 30) = 30. Five
    // rows of 40 need 200, so with the dropdown's lower edge at 100 the list's top moves up to 200
    // and its last row ends at 0; with the edge at 300 it stays there.
    const Rect at = self->ScreenRect();
    const float screenHeight = static_cast<float>(Screen::height());
    const auto count = static_cast<float>(m_options.size());
    // Rows as tall as the dropdown, unless the screen cannot hold them all.
    const float row = std::min(at.height, screenHeight / count);
    // Under the dropdown; moved up until its last row is on the screen.
    const float top = std::min(at.yMin() + std::max(0.f, row * count - at.yMin()), screenHeight);
    const Vector2 centre = list->ScreenCenter();
    // The rows hold a Ref rather than a bare pointer, so a click can check that the dropdown still
    // exists.
    Ref<Dropdown> dropdown(this);
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        RectTransform* item = RectTransform::CreateElement("Item " + std::to_string(i), list);
        item->SetSizeDelta({at.width, row});
        // Row centres lie half a row below their tops: with top 200 and rows of 40, row 0 is
        // centred at 180 and row 4 at 20.
        item->SetAnchoredPosition(
            Vector2(at.center().x, top - row * (static_cast<float>(i) + 0.5f)) - centre);
        item->gameObject()->AddComponent<Image>();
        auto* button = item->gameObject()->AddComponent<Button>();
        RectTransform* label = RectTransform::CreateElement("Text", item);
        label->SetSizeDelta({at.width, row});
        auto* text = label->gameObject()->AddComponent<Text>();
        text->SetText(m_options[i].text);
        // Leaves the hit to the row's image, which lies on the button's own object.
        text->SetRaycastTarget(false);
        const int index = static_cast<int>(i);
        button->onClick.AddListener(*this, [dropdown, index] {
            if (dropdown) dropdown->Choose(index);
        });
    }
}

void Dropdown::CloseList() {
    if (RectTransform* list = m_list.Get()) Destroy(list->gameObject());
    m_list = nullptr;
}

// Closes the list before setting the value, so listeners find the dropdown closed and one that
// opens it again is not undone. Choosing the current option just closes the list.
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
