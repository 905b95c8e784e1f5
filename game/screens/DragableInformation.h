#pragma once
// What the multi-answer matching screen keeps of each draggable phrase.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

struct DragableInformation {
    DragableInformation(engine::GameObject* obj, engine::RectTransform* targetTransform)
        : obj(obj), targetTransform(targetTransform) {}

    engine::Ref<engine::GameObject> obj;
    // Where the phrase belongs.
    engine::Ref<engine::RectTransform> targetTransform;
    // The question index the phrase answers.
    int correctAnswer = 0;
    // The phrase has been locked on its target.
    bool placedCorrectly = false;
};
