#include "game/state/LoadingScreenCanvas.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/state/LoadingScreen.h"

ENGINE_REGISTER_COMPONENT(LoadingScreenCanvas);

void LoadingScreenCanvas::Awake() {
    if (_instance && _instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void LoadingScreenCanvas::Show() {
    if (loadingScreen) loadingScreen->gameObject()->SetActive(true);
}

void LoadingScreenCanvas::Hide() {
    if (loadingScreen) loadingScreen->gameObject()->SetActive(false);
}
