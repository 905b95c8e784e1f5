#pragma once
// A picture on a canvas: a sprite (a rectangle cut from a texture), tinted
// by the image's colour, and a fill amount for images that fill up.

#include <memory>
#include <string>

#include "engine/core/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite {
public:
    // Null, with an error logged, when the rectangle does not lie inside the
    // texture. The pivot is a fraction of the rectangle.
    static std::shared_ptr<Sprite> Create(TexturePtr texture, const Rect& rect, Vector2 pivot);

    const TexturePtr& texture() const { return m_texture; }
    const Rect& rect() const { return m_rect; }
    Vector2 pivot() const { return m_pivot; }
    const std::string& name() const { return m_name; }

    Sprite(TexturePtr texture, const Rect& rect, Vector2 pivot);

private:
    TexturePtr m_texture;
    Rect m_rect;
    Vector2 m_pivot;
    std::string m_name;
};

using SpritePtr = std::shared_ptr<Sprite>;

class Image : public Graphic {
public:
    const SpritePtr& sprite() const { return m_sprite; }
    void SetSprite(SpritePtr sprite) { m_sprite = std::move(sprite); }
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);

private:
    SpritePtr m_sprite;
    float m_fillAmount = 1;
};

}  // namespace engine
