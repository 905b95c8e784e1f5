#pragma once
// A visible UI element: a colour with alpha, and whether the pointer's
// raycasts can hit it. Images and texts are graphics.

#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool v) { m_raycastTarget = v; }

    RectTransform* rectTransform() const;
    // The nearest canvas at or above the element.
    Canvas* canvas() const;
    // Its alpha as shown: its colour's alpha times the canvas groups' above.
    float VisibleAlpha() const;
    // Live, a raycast target, not let through by a canvas group above, and
    // inside its rectangle.
    bool HitBy(Vector2 screenPoint) const;

protected:
    explicit Graphic(Color color = Color::White()) : m_color(color) {}

private:
    Color m_color;
    bool m_raycastTarget = true;
};

}  // namespace engine
