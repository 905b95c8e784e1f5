/*
 * Measures text and pictures for a style and looks styles up by name in a skin. Text sizes come
 * from the style's numbers and the character count alone, with no font consulted. GetStyle goes
 * through FindStyle and falls back to the skin's spare style, so its callers always get a usable
 * reference.
 */
#include "engine/gui/GuiSkin.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/gui/DrawRecord.h"
#include "engine/input/Utf8.h"

namespace engine {

namespace {

// The size test comes first because std::equal reads as many characters of b as a has.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

Vector2 GuiStyle::CalcSize(std::string_view text) const {
    const float size = static_cast<float>(EffectiveFontSize());
    int lines = 1, longest = 0, current = 0;
    std::size_t start = 0;
    // Runs one step past the last character so that the final line, which no newline ends, is
    // measured too. Empty text counts as one line.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            current = utf8::Length(text.substr(start, i - start));
            longest = std::max(longest, current);
            if (i < text.size()) ++lines;
            start = i + 1;
        }
    }
    // At font size 20 without padding, lines of 2 and 4 characters give 4 * 20 * 0.5 = 40 wide and
    // 2 * 20 * 1.25 = 50 high.
    Vector2 out{
        static_cast<float>(longest) * size * 0.5f + static_cast<float>(padding.horizontal()),
        static_cast<float>(lines) * size * 1.25f + static_cast<float>(padding.vertical())};
    if (fixedWidth > 0) out.x = fixedWidth;
    if (fixedHeight > 0) out.y = fixedHeight;
    return out;
}

Vector2 GuiStyle::CalcSize(const Texture* image) const {
    Vector2 out{static_cast<float>(padding.horizontal()), static_cast<float>(padding.vertical())};
    if (image)
        out += Vector2(static_cast<float>(image->width()), static_cast<float>(image->height()));
    if (fixedWidth > 0) out.x = fixedWidth;
    if (fixedHeight > 0) out.y = fixedHeight;
    return out;
}

GuiSkin::GuiSkin(std::string name_) : name(std::move(name_)) {
    button.alignment = TextAnchor::MiddleCenter;
    box.alignment = TextAnchor::UpperCenter;
    toggle.stretchWidth = false;
}

int GuiSkin::AddCustomStyle(GuiStyle style) {
    // Growing the vector can move its elements, so pointers to custom styles from earlier lookups
    // must not be used afterwards.
    customStyles.push_back(std::move(style));
    return static_cast<int>(customStyles.size()) - 1;
}

GuiStyle* GuiSkin::FindStyle(std::string_view styleName) {
    // The standard styles win: a custom style with one of their names is reachable by index only.
    for (GuiStyle* s : {&box, &button, &label, &textArea, &textField, &toggle}) {
        if (SameName(s->name, styleName)) return s;
    }
    for (GuiStyle& s : customStyles) {
        if (SameName(s.name, styleName)) return &s;
    }
    return nullptr;
}

GuiStyle& GuiSkin::GetStyle(std::string_view styleName) {
    if (GuiStyle* s = FindStyle(styleName)) return *s;
    // The set compares exactly, so two spellings that differ in case each warn once.
    if (m_warned.insert(std::string(styleName)).second) {
        Log::Warning("<GUI>: unable to find style '" + std::string(styleName) + "' in skin '" +
                     name + "'");
    }
    // One object serves all missing names, so a change made through this reference shows up for
    // each of them.
    return m_none;
}

const char* ToString(DrawRecord::Kind kind) {
    switch (kind) {
        case DrawRecord::Kind::Label:
            return "Label";
        case DrawRecord::Kind::Box:
            return "Box";
        case DrawRecord::Kind::Button:
            return "Button";
        case DrawRecord::Kind::Texture:
            return "Texture";
        case DrawRecord::Kind::TextField:
            return "TextField";
        case DrawRecord::Kind::Toggle:
            return "Toggle";
    }
    return "?";
}

}  // namespace engine
