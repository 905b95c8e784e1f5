#include "game/levels/SceneFlash.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/conversation/TextDisplayCanvas.h"

namespace scene_flash {

engine::GameObject* OpenWhiteout(Whiteout::FadeFinishDelegate whenWhite) {
    TextDisplayCanvas* canvas = TextDisplayCanvas::instance.Get();
    engine::GameObject* screen = canvas ? canvas->ShowPrefab("Whiteout") : nullptr;
    Whiteout* fade = screen ? screen->GetComponent<Whiteout>() : nullptr;
    if (!fade) return screen;
    fade->fadeState = Whiteout::FadeState::FADE_IN;
    fade->del = std::move(whenWhite);
    return screen;
}

void FadeBack(engine::GameObject* whiteout) {
    Whiteout* fade = whiteout ? whiteout->GetComponent<Whiteout>() : nullptr;
    if (!fade) return;
    fade->del = nullptr;
    fade->fadeState = Whiteout::FadeState::FADE_OUT;
}

engine::StepSequence LoadBehindFlash(std::string scene, engine::Ref<engine::GameObject> whiteout) {
    // Counted down from the frame it starts in, so the wait is 0.5 s of
    // frames that follow.
    float countdown = 0.5f - engine::Time::deltaTime();
    while (countdown > 0.f) {
        co_await engine::WaitForNextFrame();
        countdown -= engine::Time::deltaTime();
    }
    auto load = engine::SceneManager::LoadSceneAsync(scene);
    if (!load) co_return;
    // The flash lives on the kept dialogue canvas, but this sequence may end
    // with its component's scene (the hub's portal does): the flash goes as
    // soon as the new scene is in, whoever started it.
    auto listener = std::make_shared<int>(0);
    *listener = engine::SceneManager::sceneLoaded().Subscribe(
        [whiteout, scene, listener](engine::Scene loaded, engine::LoadSceneMode) {
            if (loaded.name != scene) return;
            if (engine::GameObject* flash = whiteout.Get()) engine::Destroy(flash);
            engine::SceneManager::sceneLoaded().Unsubscribe(*listener);
        });
    co_await engine::WaitUntilDone(load);
}

}  // namespace scene_flash
