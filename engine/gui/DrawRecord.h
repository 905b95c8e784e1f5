#pragma once
// What the immediate-mode GUI drew in a drawing pass, headless: one record
// per drawn control, in call order, for tests and the runner to read ("the
// statement box shows this text in this style").

#include <string>

#include "engine/core/Types.h"

namespace engine {

struct DrawRecord {
    enum class Kind { Label, Box, Button, Texture, TextField, Toggle };
    Kind kind = Kind::Label;
    Rect rect;            // screen pixels, top-left origin, the GUI matrix applied
    std::string text;     // the content's text
    std::string texture;  // the content's picture, by name
    std::string style;    // the style's name
    Color color;          // the GUI colour (with its alpha) at the call
    Color textColor;      // the style's text colour tinted by GUI and content colour
    int fontSize = 0;     // the style's font size (0: the font's own)
    int depth = 0;        // the GUI depth of the drawing component
    bool on = false;      // a toggle's state
    std::string owner;    // the class name of the drawing component
};

const char* ToString(DrawRecord::Kind kind);

}  // namespace engine
