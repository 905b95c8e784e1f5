#pragma once
// The full-screen picture that covers an eagle ride's change of scene: it
// fades in over the old scene and out over the new one. The fade advances
// per interface pass (at least two a frame), so a fade lasts at most about
// 1.7 s.

#include <string_view>

#include "engine/gui/GuiSkin.h"

namespace splash {

// Fade progress a second of frame time.
inline constexpr float kFadeRate = 0.3f;

// One interface pass: advances `time` and draws the member's picture over
// the whole screen at the alpha of the fade. Returns the alpha drawn.
float DrawFadePass(const engine::GuiSkinPtr& skin, std::string_view style, bool fadingIn,
                   float& time);

}  // namespace splash
