#pragma once
// A text on a canvas.

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    Text() : Graphic(Color(0.196f, 0.196f, 0.196f, 1)) {}

    const std::string& text() const { return m_text; }
    void SetText(std::string_view text) { m_text = std::string(text); }
    int fontSize() const { return m_fontSize; }
    void SetFontSize(int size) { m_fontSize = size; }

private:
    std::string m_text;
    int m_fontSize = 14;
};

}  // namespace engine
