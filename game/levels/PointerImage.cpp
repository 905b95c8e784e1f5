/*
 * Stores the texture in the cursor component before applying it, since SetCustomCursor is given no
 * image of its own.
 */
#include "game/levels/PointerImage.h"

#include "engine/core/Lookup.h"
#include "game/screens/MouseCursorChange.h"

namespace levels {

void SetPointerImage(const engine::TexturePtr& image) {
    auto* cursor = engine::FindOnObject<MouseCursorChange>("GUI");
    if (!cursor) return;
    cursor->cursorTexture = image;
    cursor->SetCustomCursor();
}

}  // namespace levels
