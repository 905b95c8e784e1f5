#pragma once
// The legacy screen overlays drawn over the 3D view: a texture stretched over
// a pixel rectangle, and a line of text placed by its object's position read
// as viewport coordinates (x and y, 0..1 from the bottom-left). Both show
// while enabled on an active object.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace engine {

class Texture;

class OverlayTexture : public Component {
public:
    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }
    // Pixels from the screen's bottom-left corner.
    Rect pixelInset() const { return m_pixelInset; }
    void SetPixelInset(const Rect& rect) { m_pixelInset = rect; }
    Color color() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }

private:
    std::shared_ptr<Texture> m_texture;
    Rect m_pixelInset;
    Color m_color = Color::White();
};

class ScreenText : public Component {
public:
    const std::string& text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    Color color() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    int fontSize() const { return m_fontSize; }
    void SetFontSize(int size) { m_fontSize = size; }
    // Where it shows: its object's position as viewport x and y.
    Vector2 viewportPosition() const;
    void SetViewportPosition(const Vector2& position);

private:
    std::string m_text;
    Color m_color = Color::White();
    int m_fontSize = 0;  // 0: the font's own size
};

}  // namespace engine
