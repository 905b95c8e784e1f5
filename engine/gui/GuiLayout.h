#pragma once
// Automatic layout of the immediate-mode GUI: controls are placed one after
// another in vertical or horizontal groups instead of by rectangle.
//
// The Layout pass of a frame records the groups and their controls; the
// rectangles are computed at its end and handed out, in call order, to the
// same calls in the frame's later passes. Rules:
//   - A group lays its entries along its axis at their natural size (the
//     style's CalcSize, or Width/Height options); space left over is shared
//     equally by the flexible spaces and the entries that stretch along the
//     axis (buttons and labels stretch across a group's width by default).
//   - Across its axis an entry takes the group's whole extent when it
//     stretches that way, else its natural size, at the group's start.
//   - An area is a vertical group at a fixed rectangle; controls inside it
//     (laid out or not) are placed relative to its top-left corner.
//   - Calls outside any area go to a vertical group filling the screen.
// A control that the Layout pass did not see gets its natural size below the
// last one given out in its group.

#include <initializer_list>
#include <string_view>

#include "engine/core/Texture.h"
#include "engine/core/Types.h"
#include "engine/gui/GuiStyle.h"

namespace engine {

struct GuiLayoutOption {
    enum class Kind { Width, Height, ExpandWidth, ExpandHeight };
    Kind kind;
    float value;
};

class GuiLayout {
public:
    using Options = std::initializer_list<GuiLayoutOption>;

    static GuiLayoutOption Width(float pixels) { return {GuiLayoutOption::Kind::Width, pixels}; }
    static GuiLayoutOption Height(float pixels) { return {GuiLayoutOption::Kind::Height, pixels}; }
    static GuiLayoutOption ExpandWidth(bool expand) {
        return {GuiLayoutOption::Kind::ExpandWidth, expand ? 1.f : 0.f};
    }
    static GuiLayoutOption ExpandHeight(bool expand) {
        return {GuiLayoutOption::Kind::ExpandHeight, expand ? 1.f : 0.f};
    }

    static void BeginArea(const Rect& rect);
    // The style's box is drawn behind the area.
    static void BeginArea(const Rect& rect, const GuiStyle& style);
    static void BeginArea(const Rect& rect, std::string_view styleName);
    static void EndArea();

    static void BeginVertical(Options options = {});
    static void BeginVertical(const GuiStyle& style, Options options = {});
    static void EndVertical();
    static void BeginHorizontal(Options options = {});
    static void BeginHorizontal(const GuiStyle& style, Options options = {});
    static void EndHorizontal();

    static void FlexibleSpace();
    static void Space(float pixels);

    static bool Button(std::string_view text, Options options = {});
    static bool Button(std::string_view text, const GuiStyle& style, Options options = {});
    static bool Button(const TexturePtr& image, Options options = {});
    static void Label(std::string_view text, Options options = {});
    static void Label(std::string_view text, const GuiStyle& style, Options options = {});
};

}  // namespace engine
