#pragma once
// The immediate-mode GUI: controls drawn and hit-tested in pixel rectangles
// of the GUI's space (origin top-left, x right, y down), called from a
// component's OnGUI in every interface pass of a frame.
//
// Passes of a frame, in this order (GuiModule.h drives them):
//   1. Layout     automatic layout measures (GuiLayout.h)
//   2. one event pass per input event of the frame, in the order the events
//      arrived: MouseDown, MouseUp, KeyDown (one per key press and one per
//      typed character)
//   3. Repaint    controls draw (DrawRecord.h)
// so a frame has 2 + its number of input events passes. A Button returns
// true once for a click: in the MouseUp pass of a release inside it that
// follows a press inside it (in the same or an earlier frame).
//
// State set during a component's OnGUI (skin, colours, depth, matrix) is
// that component's: every component starts each pass with the default skin,
// white colours, depth 0 and the identity matrix.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Texture.h"
#include "engine/core/Types.h"
#include "engine/gui/GuiSkin.h"
#include "engine/gui/GuiStyle.h"

namespace engine {

class Gui {
public:
    static void Label(const Rect& rect, std::string_view text);
    static void Label(const Rect& rect, std::string_view text, const GuiStyle& style);
    static void Label(const Rect& rect, std::string_view text, std::string_view styleName);
    static void Label(const Rect& rect, const TexturePtr& image);
    static void Label(const Rect& rect, const TexturePtr& image, const GuiStyle& style);

    static void Box(const Rect& rect, std::string_view text);
    static void Box(const Rect& rect, std::string_view text, const GuiStyle& style);
    static void Box(const Rect& rect, std::string_view text, std::string_view styleName);
    static void Box(const Rect& rect, const TexturePtr& image);

    static bool Button(const Rect& rect, std::string_view text);
    static bool Button(const Rect& rect, std::string_view text, const GuiStyle& style);
    static bool Button(const Rect& rect, std::string_view text, std::string_view styleName);
    static bool Button(const Rect& rect, const TexturePtr& image);
    static bool Button(const Rect& rect, const TexturePtr& image, const GuiStyle& style);

    static void DrawTexture(const Rect& rect, const TexturePtr& image);

    // The text as edited in this pass: while the field has the keyboard
    // focus, typed characters are appended (up to maxLength characters; -1
    // for no limit) and a backspace removes the last one. A press inside the
    // field gives it the focus.
    static std::string TextField(const Rect& rect, std::string_view text, int maxLength = -1);
    static std::string TextField(const Rect& rect, std::string_view text, int maxLength,
                                 const GuiStyle& style);
    // The value after this pass: flipped by a click.
    static bool Toggle(const Rect& rect, bool value, std::string_view text);
    static bool Toggle(const Rect& rect, bool value, std::string_view text, const GuiStyle& style);

    // Names the next control that takes input (button, toggle, text field).
    static void SetNextControlName(std::string name);
    // The name of the control with the keyboard focus; "" when none has it
    // or it has no name.
    static std::string GetNameOfFocusedControl();
    // Gives the focus to the control of that name when it is next drawn.
    static void FocusControl(std::string_view name);

    // The current skin; the default skin when none is set.
    static GuiSkin& skin();
    static void SetSkin(GuiSkinPtr skin);  // null: the default skin

    // Tint of everything drawn, alpha included.
    static Color color();
    static void SetColor(const Color& color);
    // Tint of text and pictures only.
    static Color contentColor();
    static void SetContentColor(const Color& color);
    static Color backgroundColor();
    static void SetBackgroundColor(const Color& color);

    // Lower depths are drawn over higher ones (recorded with each drawing).
    static int depth();
    static void SetDepth(int depth);

    // Maps the GUI's space to the screen; hit tests go through its inverse.
    static Matrix4x4 matrix();
    static void SetMatrix(const Matrix4x4& matrix);
};

}  // namespace engine
