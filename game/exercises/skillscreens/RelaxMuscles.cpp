/*
 * Steps through the pictures with a small state machine run once per frame: fade in, wait, fade
 * out, then the next picture or the end. The lower half of Update applies the resulting alpha and
 * caption to the current picture. With the default rates a picture takes about 2.5 seconds: 1 in,
 * 0.5 still, 1 out.
 */
#include "game/exercises/skillscreens/RelaxMuscles.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(RelaxMuscles);

void RelaxMuscles::Start() {
    currentWaitTime = waitTime;
    for (const auto& image : images) {
        if (image) image->SetColor(engine::Color(1, 1, 1, 0));
    }
    if (nextButton) nextButton->SetActive(false);
}

void RelaxMuscles::Update() {
    const float dt = engine::Time::deltaTime();
    switch (currentState) {
        case ERelaxState::FADING_IN:
            if (currentAlpha < 1) currentAlpha += dt * fadeRate;
            if (currentAlpha >= 1) currentState = ERelaxState::WAITING;
            break;
        case ERelaxState::WAITING:
            currentWaitTime -= dt;
            if (currentWaitTime <= 0) {
                currentState = ERelaxState::FADING_OUT;
                // Rearmed here for the next picture, since Start sets it only once.
                currentWaitTime = waitTime;
            }
            break;
        case ERelaxState::FADING_OUT:
            currentAlpha -= dt * fadeRate;
            if (currentAlpha <= 0) {
                ++currentImage;
                currentState = currentImage >= static_cast<int>(images.size())
                                   ? ERelaxState::DONE
                                   : ERelaxState::FADING_IN;
            }
            break;
        case ERelaxState::DONE:
            if (nextButton) nextButton->SetActive(true);
            break;
    }

    // After the last fade-out the index equals the picture count, for example 3 of 3, so this
    // check keeps the lists from being read past their end.
    if (currentImage < 0 || currentImage >= static_cast<int>(images.size())) return;
    if (textObject && currentImage < static_cast<int>(text.size())) {
        textObject->SetText(text[currentImage]);
    }
    if (images[currentImage]) images[currentImage]->SetColor(engine::Color(1, 1, 1, currentAlpha));
}
