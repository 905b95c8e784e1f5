#pragma once
// The relaxation screen "RelaxMuscles": its pictures fade in, stay a moment
// and fade out one after the other, each with its caption; Next shows once
// the last one has gone.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class RelaxMuscles : public engine::Component {
public:
    enum class ERelaxState { FADING_IN = 0, FADING_OUT = 1, WAITING = 2, DONE = 3 };

    // Set in the template: one caption per picture.
    std::vector<engine::Ref<engine::Image>> images;
    std::vector<std::string> text;
    float fadeRate = 1;  // alpha per second
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::Text> textObject;
    float waitTime = 0.5f;  // seconds a picture stays

    float currentWaitTime = 0;
    int currentImage = 0;
    // Not clamped: a fade-in starts where the last fade-out ended.
    float currentAlpha = 0;
    ERelaxState currentState = ERelaxState::FADING_IN;

protected:
    void Start() override;
    void Update() override;
};
