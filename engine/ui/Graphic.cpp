/*
 * Answers how visible a graphic is and whether a screen point hits it, and checks the input for
 * sprites and image fill. Both answers combine the element's own settings with those of the canvas
 * groups from GroupsAbove, read afresh on each call.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

float Graphic::VisibleAlpha() const {
    // A colour alpha of 0.8 under a group at 0.5 shows as 0.4.
    return m_color.a * GroupsAbove(gameObject()).alpha;
}

bool Graphic::HitBy(Vector2 screenPoint) const {
    if (!isActiveAndEnabled() || !m_raycastTarget) return false;
    if (!GroupsAbove(gameObject()).blocksRaycasts) return false;
    return rectTransform()->ContainsScreenPoint(screenPoint);
}

// The name is read through m_texture because the parameter has been moved from; this relies on
// m_texture being declared before m_name.
Sprite::Sprite(TexturePtr texture, const Rect& rect, Vector2 pivot)
    : m_texture(std::move(texture)),
      m_rect(rect),
      m_pivot(pivot),
      m_name(m_texture ? m_texture->name() : "") {}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, const Rect& rect, Vector2 pivot) {
    if (!texture) {
        Log::Error("<Sprite>: no texture to cut a sprite from");
        return nullptr;
    }
    // Touching the edge is allowed: in a texture 64 wide, x 48 with width 16 passes and width 17
    // is refused. Callers must be ready for null.
    if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
        rect.xMax() > static_cast<float>(texture->width()) ||
        rect.yMax() > static_cast<float>(texture->height())) {
        Log::Error("<Sprite>: the rectangle lies outside the texture '" + texture->name() + "'");
        return nullptr;
    }
    return std::make_shared<Sprite>(std::move(texture), rect, pivot);
}

void Image::SetFillAmount(float amount) {
    m_fillAmount = std::clamp(amount, 0.f, 1.f);
}

}  // namespace engine
