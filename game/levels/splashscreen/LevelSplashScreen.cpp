#include "game/levels/splashscreen/LevelSplashScreen.h"

#include <array>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/levels/splashscreen/SplashFade.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(TheCaveSplashScreen);
ENGINE_REGISTER_COMPONENT(IceCaveSpashScreen);
ENGINE_REGISTER_COMPONENT(VencanoCaveSplashScreen);
ENGINE_REGISTER_COMPONENT(MoutainCaveSplashScreen);
ENGINE_REGISTER_COMPONENT(TheSwampSplashScreen);
ENGINE_REGISTER_COMPONENT(TheBridgeSplashScreen);
ENGINE_REGISTER_COMPONENT(TheCanyonSplashScreen);

namespace {

// [level - 1]: the skin style whose picture fills the screen.
constexpr std::array<const char*, 7> kStyles{
    "TheCaveFadeImage",        "TheIceCaveFadeImage", "TheVecanoCaveFadeImage",
    "TheMoutainCaveFadeImage", "TheSwampFadeImage",   "TheBridgeFadeImage",
    "TheCanyonFadeImage",
};

}  // namespace

void LevelSplashScreen::OnEnable() { m_fTime = 0.f; }

void LevelSplashScreen::OnGUI() {
    m_fFadeInTheGuideAlpha =
        splash::DrawFadePass(m_skin, kStyles[std::size_t(m_level - 1)], m_bIsFadeIn, m_fTime);
    if (m_fTime < 1.f) return;
    if (!m_bIsFadeIn) {
        SetEnabled(false);
        return;
    }
    // The hub is the only scene the next level is named from; anywhere else
    // there is nothing to load, and a picture left covering the screen would
    // end the run, so the splash fades away all the same.
    const std::string next = Global::GetNextLevelName();
    if (next.empty()) {
        engine::Log::Error("<SPLASH_Error>: no next level to load from this scene; fading out");
    } else {
        engine::SceneManager::LoadScene(next);
    }
    m_bIsFadeIn = false;
    m_fTime = 0.f;
}
