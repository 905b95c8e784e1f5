/*
 * Runs the start-up as one step sequence that ends either at the offline dialog or once the
 * configuration fetch has been given its callback. The scene change therefore happens later,
 * outside the sequence.
 */
#include "game/state/Init.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Reachability.h"
#include "engine/tween/Tweens.h"
#include "game/online/RemoteConfigClient.h"
#include "game/screens/DialogManager.h"
#include "game/state/MainThreadDispatcher.h"

ENGINE_REGISTER_COMPONENT(Init);

namespace {

// Build index of the guide scene.
constexpr int kGuideSceneIndex = 1;

}  // namespace

void Init::Start() {
    StartSequence(StartUp());
}

engine::StepSequence Init::StartUp() {
    // Has to come before the fetch, whose callback posts its work through the dispatcher.
    MainThreadDispatcher::Init();
    engine::Tweens::Init(false, true, engine::LogBehaviour::ErrorsOnly);
    co_await engine::WaitForNextFrame();

    if (!engine::Reachability::IsReachable()) {
        // The player has to connect and start the app again; nothing retries.
        DialogManager::Show("Error", "No Internet, Please connect to internet and try again",
                            "Close");
        co_return;
    }
    RemoteConfigClient::FetchRemote([](bool success, const std::string& message) {
        engine::Log::Info(std::string("Fetch remote config data : ") +
                          (success ? "True" : "False") + " message : " + message);
        // The load is posted instead of called here, so it does not depend on the thread the
        // callback arrives on. The success flag reaches the log and nothing else.
        MainThreadDispatcher::Invoke([] { engine::SceneManager::LoadScene(kGuideSceneIndex); },
                                     0.f);
    });
}
