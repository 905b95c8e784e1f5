/*
 * Draws the fade each interface pass and, on the first pass where a fade-in is full, requests the
 * hub through a latch.
 */
#include "game/levels/splashscreen/IslandSplashScreen.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneManager.h"
#include "game/levels/splashscreen/SplashFade.h"

ENGINE_REGISTER_COMPONENT(IslandSplashScreen);

void IslandSplashScreen::IsFadeIn(bool fadeIn) {
    m_bFadeIn = fadeIn;
    if (fadeIn) m_bLoadRequested = false;
}

void IslandSplashScreen::Start() { m_fTime = 0.f; }

void IslandSplashScreen::OnEnable() {
    m_fTime = 0.f;
    m_bLoadRequested = false;
}

void IslandSplashScreen::OnGUI() {
    m_fFadeInTheGuideAlpha = splash::DrawFadePass(m_skin, "TheIslandFadeImage", m_bFadeIn, m_fTime);
    if (m_fTime < 1.f) return;
    // Pinned at 1 so that the clock does not keep growing while the picture is held.
    m_fTime = 1.f;
    if (m_bFadeIn && !m_bLoadRequested) {
        m_bLoadRequested = true;
        engine::SceneManager::LoadScene("LevelS");
    }
}
