#pragma once
// The full-screen white flash of the screen template "Whiteout". Its owner
// sets fadeState and the callback del: a fade in turns the screen white,
// then calls del with NO_FADE; a fade out clears it and calls del again. A
// callback that starts the fade out sees it begin in the same frame.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class Whiteout : public engine::Component {
public:
    enum class FadeState { FADE_IN = 0, NO_FADE = 1, FADE_OUT = 2 };
    using FadeFinishDelegate = std::function<void(FadeState)>;

    // Opacity a second.
    float fadeSpeed = 10.f;
    FadeState fadeState = FadeState::NO_FADE;
    FadeFinishDelegate del;
    engine::Ref<engine::Image> myImage;
    float alpha = 0.f;

protected:
    void Start() override;
    void Update() override;

private:
    void Finish();
};
