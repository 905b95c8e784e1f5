#pragma once
// Where the pointer is and whether its primary button went down, for the
// pointer events on colliders. Physics does not read input itself: the
// engine's input wiring (or a test) installs a provider, asked once per frame.
// Without a provider there is no pointer, and nothing is under it.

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
};

}  // namespace engine
