#pragma once
// The pointer image over the level's clickable things, through the
// MouseCursorChange on "GUI"; nothing while "GUI" is missing.

#include "engine/core/Texture.h"

namespace levels {
void SetPointerImage(const engine::TexturePtr& image);
}
