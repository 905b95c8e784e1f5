/*
 * Keeps the first canvas that wakes as the shared instance and switches its loading screen on and
 * off at once, without the fade of LoadingScreen::Hide.
 */
#include "game/state/LoadingScreenCanvas.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/KeepFirst.h"
#include "game/state/LoadingScreen.h"

ENGINE_REGISTER_COMPONENT(LoadingScreenCanvas);

void LoadingScreenCanvas::Awake() { engine::KeepFirst(_instance, *this); }

void LoadingScreenCanvas::Show() {
    if (loadingScreen) loadingScreen->gameObject()->SetActive(true);
}

void LoadingScreenCanvas::Hide() {
    if (loadingScreen) loadingScreen->gameObject()->SetActive(false);
}
