/*
 * Stores a text's viewport position in the x and y of its object's transform position, keeping z
 * on writes.
 */
#include "engine/render/ScreenOverlays.h"

#include "engine/core/Transform.h"

namespace engine {

Vector2 ScreenText::viewportPosition() const {
    const Vector3 p = transform()->position();
    return {p.x, p.y};
}

void ScreenText::SetViewportPosition(const Vector2& position) {
    const Vector3 p = transform()->position();
    transform()->SetPosition(Vector3(position, p.z));
}

}  // namespace engine
