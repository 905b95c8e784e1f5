#pragma once
// The pieces every screen template is built from. Templates are laid out in
// the 1024 x 768 design space (the screen factors of Global scale them to
// the real screen), with the engine's retained UI elements.
//
// A piece is placed first, then given what it shows:
//
//     RectTransform* panel = ui::Panel("LoginPanel", canvas, {600, 400}, {0, 40});
//     login->errorText = ui::Label(ui::Panel("ErrorText", panel, {560, 40}, {0, -10}));
//     engine::Button* ok = ui::Button(ui::Panel("OkButton", panel, {220, 60}, {0, -80}));
//     ui::Label(ui::Panel("Text", RectTransform::Of(ok->gameObject()), {200, 50}), {.text = "OK"});

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Button;
class Dropdown;
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace ui {

using engine::RectTransform;
using engine::Vector2;

// The design space of every template.
inline constexpr float kDesignWidth = 1024.f;
inline constexpr float kDesignHeight = 768.f;

// A new root canvas the size of the design space, drawn above the canvases
// of lower sorting orders.
RectTransform* Canvas(const std::string& name, int sortingOrder);
// A new element of that size whose centre sits `at` from its parent's centre.
RectTransform* Panel(const std::string& name, RectTransform* parent, Vector2 size,
                     Vector2 at = {0, 0});
// A new element with its lower-left corner at x, y from its parent's
// lower-left corner, w wide and h high.
RectTransform* PanelAt(const std::string& name, RectTransform* parent, float x, float y, float w,
                       float h);
// Makes `rect` fill its parent, whatever the parent's size; returns it.
RectTransform* Stretch(RectTransform* rect);

struct LabelStyle {
    std::string text{};
    // The text's own size when not given.
    std::optional<int> fontSize{};
    std::optional<engine::Color> colour{};
    // Most labels let the pointer through to what lies under them.
    bool hitsPointer = false;
};
// Puts a text on the element.
engine::Text* Label(RectTransform* rect, const LabelStyle& style = {});

// Puts a picture and a button on the element; `colour` tints the picture.
engine::Button* Button(RectTransform* rect, std::optional<engine::Color> colour = std::nullopt);

// Puts a picture and a one-line text entry on the element; what is typed
// shows in a label child "Text".
engine::InputField* TextField(
    RectTransform* rect,
    engine::InputField::ContentType type = engine::InputField::ContentType::Standard);

// Puts a picture and a dropdown of these options on the element, the
// chosen one shown in a label child "Label".
engine::Dropdown* Dropdown(RectTransform* rect, const std::vector<std::string>& options);

// Puts a toggle on the element, its caption in a label child "Label".
engine::Toggle* Toggle(RectTransform* rect, const std::string& caption);

// The screen's Next button: a button at `at` on the root whose click raises
// the flag of the root's NextScreen (added when the root has none).
engine::GameObject* NextButton(engine::GameObject& root, Vector2 at, Vector2 size = {120, 50});

}  // namespace ui
