#pragma once
// How a control of the immediate-mode GUI looks: font size, fixed size,
// content offset, alignment and text colour. Styles live in a skin
// (GuiSkin.h) and game code changes them in place; a control draws with the
// style's values at the moment it is drawn.

#include <string>
#include <string_view>

#include "engine/core/Texture.h"
#include "engine/core/Types.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

struct GuiStyleState {
    Color textColor = Color::White();
    TexturePtr background;
};

class GuiStyle {
public:
    // Font size 0 means the font's own size; headless that is this one.
    static constexpr int kDefaultFontSize = 13;

    GuiStyle() = default;
    explicit GuiStyle(std::string name_) : name(std::move(name_)) {}

    std::string name;
    int fontSize = 0;
    float fixedWidth = 0;   // 0: sized by the content
    float fixedHeight = 0;  // 0: sized by the content
    Vector2 contentOffset{0, 0};
    TextAnchor alignment = TextAnchor::UpperLeft;
    GuiStyleState normal;
    RectOffset padding;
    bool wordWrap = false;
    // Whether automatic layout may widen or heighten a control of this style.
    bool stretchWidth = true;
    bool stretchHeight = false;

    int EffectiveFontSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }
    // The size a text or a picture needs in this style. Headless text
    // metrics: each character is half the font size wide, a line 1.25 times
    // the font size high; fixed sizes win.
    Vector2 CalcSize(std::string_view text) const;
    Vector2 CalcSize(const Texture* image) const;
};

}  // namespace engine
