#include "game/world/Whiteout.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

ENGINE_REGISTER_COMPONENT(Whiteout);

void Whiteout::Start() {
    myImage = GetComponent<engine::Image>();
}

void Whiteout::Update() {
    const float step = engine::Time::deltaTime() * fadeSpeed;
    if (fadeState == FadeState::FADE_IN) {
        alpha += step;
        if (alpha > 1.f) {
            alpha = 1.f;
            Finish();
        }
    }
    if (fadeState == FadeState::FADE_OUT) {
        alpha -= step;
        if (alpha < 0.f) {
            alpha = 0.f;
            Finish();
        }
    }
    if (myImage) {
        engine::Color colour = myImage->color();
        colour.a = alpha;
        myImage->SetColor(colour);
    }
}

// A copy of the callback is called, so that one that clears del (as the
// transitions' do) does not pull itself away while it runs.
void Whiteout::Finish() {
    fadeState = FadeState::NO_FADE;
    if (FadeFinishDelegate callback = del) callback(FadeState::NO_FADE);
}
