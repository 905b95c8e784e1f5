/*
 * Provides the building blocks for the screens: plain rectangles, and controls made by adding
 * components to a rectangle the caller has already sized. The order matters, because inner labels
 * take their size from the control at the moment they are made. Each helper returns what it made
 * or changed, so calls can be nested.
 */
#include "content/ui/ScreenTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/screens/NextScreen.h"

namespace ui {

RectTransform* Canvas(const std::string& name, int sortingOrder) {
    RectTransform* rect = RectTransform::CreateElement(name);
    rect->SetSizeDelta({kDesignWidth, kDesignHeight});
    rect->gameObject()->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    return rect;
}

RectTransform* Panel(const std::string& name, RectTransform* parent, Vector2 size, Vector2 at) {
    RectTransform* rect = RectTransform::CreateElement(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// Anchors and pivot are all at the parent's lower left corner, so x and y are the distance from
// that corner to the panel's own.
RectTransform* PanelAt(const std::string& name, RectTransform* parent, float x, float y, float w,
                       float h) {
    RectTransform* rect = RectTransform::CreateElement(name, parent);
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({w, h});
    rect->SetAnchoredPosition({x, y});
    return rect;
}

// With the anchors on opposite corners the size is relative to the parent, so a zero size delta
// means an exact fit. Any size given to the panel before is lost.
RectTransform* Stretch(RectTransform* rect) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

// Text, size and colour are set only when the style gives them, leaving the component's defaults
// otherwise. The pointer setting is applied every time.
engine::Text* Label(RectTransform* rect, const LabelStyle& style) {
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    if (!style.text.empty()) text->SetText(style.text);
    if (style.fontSize) text->SetFontSize(*style.fontSize);
    if (style.colour) text->SetColor(*style.colour);
    text->SetRaycastTarget(style.hitsPointer);
    return text;
}

engine::Button* Button(RectTransform* rect, std::optional<engine::Color> colour) {
    auto* picture = rect->gameObject()->AddComponent<engine::Image>();
    if (colour) picture->SetColor(*colour);
    return rect->gameObject()->AddComponent<engine::Button>();
}

namespace {

// A label that fills the control, a little inside its edges.
engine::Text* InnerLabel(const std::string& name, RectTransform* control, const std::string& text) {
    // Needs a control with a fixed size: 500 by 44 gives a label of 480 by 34, but a stretched
    // control has a size delta of zero and would give negative values.
    const Vector2 size = control->sizeDelta();
    return Label(Panel(name, control, {size.x - 20, size.y - 10}), {.text = text});
}

}  // namespace

engine::InputField* TextField(RectTransform* rect, engine::InputField::ContentType type) {
    rect->gameObject()->AddComponent<engine::Image>();
    auto* field = rect->gameObject()->AddComponent<engine::InputField>();
    field->SetContentType(type);
    field->SetTextComponent(InnerLabel("Text", rect, ""));
    return field;
}

engine::Dropdown* Dropdown(RectTransform* rect, const std::vector<std::string>& options) {
    rect->gameObject()->AddComponent<engine::Image>();
    auto* dropdown = rect->gameObject()->AddComponent<engine::Dropdown>();
    dropdown->SetCaptionText(InnerLabel("Label", rect, ""));
    dropdown->AddOptions(options);
    // Comes after the options are added, so that the caption is refreshed from the filled list.
    dropdown->RefreshShownValue();
    return dropdown;
}

engine::Toggle* Toggle(RectTransform* rect, const std::string& caption) {
    rect->gameObject()->AddComponent<engine::Image>();
    auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
    InnerLabel("Label", rect, caption);
    return toggle;
}

engine::GameObject* NextButton(engine::GameObject& root, Vector2 at, Vector2 size) {
    // Reuses a NextScreen already on the root, so a screen with several such buttons still has one
    // component to record the click.
    auto* next = root.GetComponent<NextScreen>();
    if (!next) next = root.AddComponent<NextScreen>();
    RectTransform* rect = Panel("NextButton", RectTransform::Of(&root), size, at);
    engine::Button* button = Button(rect);
    Label(Panel("Text", rect, size - Vector2(10, 10)), {.text = "Next"});
    engine::Ref<NextScreen> flag(next);
    button->onClick.AddListener(*next, [flag] {
        if (flag) flag->OnNextClicked();
    });
    return rect->gameObject();
}

}  // namespace ui
