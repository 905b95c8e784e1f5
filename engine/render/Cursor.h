#pragma once
// The system pointer image. Setting a null texture goes back to the
// platform's own pointer.

#include <memory>

#include "engine/core/Types.h"

namespace engine {

class Texture;

enum class CursorMode { Auto, ForceSoftware };

class Cursor {
public:
    // hotSpot: the pixel of the image that points, from its top-left corner.
    static void SetCursor(std::shared_ptr<Texture> texture, const Vector2& hotSpot,
                          CursorMode mode);
    static const std::shared_ptr<Texture>& texture();
    static Vector2 hotSpot();
    static CursorMode mode();
    static bool visible();  // true
    static void SetVisible(bool visible);
};

}  // namespace engine
