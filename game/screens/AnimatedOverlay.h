#pragma once
// The opening and closing animation of the game's overlays (the settings
// panel, the help overlay, the cutscene picture panel): the background
// fades to half and the panel grows from nothing; closing plays both back
// to nothing, linearly, and then the overlay's own object is deactivated.

#include "engine/tween/Ease.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace screens {

struct AnimatedOverlay {
    engine::Image* background = nullptr;
    engine::Transform* panel = nullptr;
    float animDuration = 0.5f;
    engine::Ease animEase = engine::Ease::InOutBounce;
};

void OpenOverlay(const AnimatedOverlay& overlay);
// `owner` is deactivated when the panel has shrunk to nothing.
void CloseOverlay(const AnimatedOverlay& overlay, engine::GameObject& owner);

}  // namespace screens
