#pragma once
// Where the pointer is and whether its primary button went down, for the
// pointer events on colliders, asked once per frame. By default it is the
// player's input (the first touch, else the mouse); a test may install its
// own provider. Without a provider there is no pointer, and nothing is under it.

#include <functional>

#include "engine/core/Types.h"

namespace engine {

struct PointerSample {
    Vector2 position{0, 0};  // screen pixels, bottom-left origin
    bool pressedThisFrame = false;
    bool present = true;  // false: no pointer this frame (no touch)
};

class PointerEvents {
public:
    using Provider = std::function<PointerSample()>;

    static void SetProvider(Provider provider);
    static void ClearProvider();
    // The player's input: the first touch while there is one, else the mouse.
    static PointerSample FromInput();
};

}  // namespace engine
