#pragma once
// A canvas element that turns about its z axis, for spinners: smoothly at
// angle x speed degrees per second, or with `step` one tick of `angle`
// degrees every `speed` seconds. RotatingStatusBar is the same spinner under
// the name some screen templates carry.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class AutoRotate : public engine::Component {
public:
    bool step = false;
    float angle = 0;
    float speed = 1;
    engine::Ref<engine::RectTransform> rt;
    float timer = 0;

protected:
    void Awake() override;
    void Update() override;
};

class RotatingStatusBar : public AutoRotate {};
