#pragma once
// The keep-first canvas that carries the loading screen across scene loads.
// The start-up sync shows it when it is enabled and hides it when the guide
// takes over after the hub.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class LoadingScreen;

class LoadingScreenCanvas : public engine::Component {
public:
    static inline engine::Ref<LoadingScreenCanvas> _instance;
    static LoadingScreenCanvas* Instance() { return _instance.Get(); }

    // Set in the scene.
    engine::Ref<LoadingScreen> loadingScreen;

    void Show();
    void Hide();

protected:
    void Awake() override;
};
