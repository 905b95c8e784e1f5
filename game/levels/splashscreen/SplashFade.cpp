/*
 * Advances the caller's fade clock by one pass and paints the styled picture over the whole
 * screen.
 */
#include "game/levels/splashscreen/SplashFade.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"

namespace splash {

float DrawFadePass(const engine::GuiSkinPtr& skin, std::string_view style, bool fadingIn,
                   float& time) {
    engine::Gui::SetDepth(0);
    if (skin) engine::Gui::SetSkin(skin);
    // The caller owns the clock, resets it and tests it for 1. A 0.02 s frame adds 0.006 a pass,
    // and at 0.25 a fade-in draws alpha 0.25, a fade-out 0.75.
    time += kFadeRate * engine::Time::deltaTime();
    // The pass that ends the fade may run past 1; the picture never shows it.
    const float progress = std::clamp(time, 0.f, 1.f);
    const float alpha = fadingIn ? progress : 1.f - progress;
    engine::Color colour = engine::Gui::color();
    colour.a = alpha;
    engine::Gui::SetColor(colour);
    engine::Gui::Label(engine::Rect(0, 0, float(engine::Screen::width()),
                                    float(engine::Screen::height())),
                       "", style);
    return alpha;
}

}  // namespace splash
