/*
 * Turns a canvas element about z frame by frame, either in proportion to frame time or in fixed
 * ticks counted by a timer.
 */
#include "game/screens/AutoRotate.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_COMPONENT(AutoRotate);
ENGINE_REGISTER_COMPONENT(RotatingStatusBar);

void AutoRotate::Awake() {
    rt = engine::RectTransform::Of(gameObject());
}

void AutoRotate::Update() {
    engine::RectTransform* rect = rt.Get();
    if (!rect) return;
    if (!step) {
        rect->transform()->Rotate(engine::Vector3(0, 0, angle * speed * engine::Time::deltaTime()));
        return;
    }
    timer += engine::Time::deltaTime();
    if (timer > speed) {
        // Subtracting keeps the surplus: with speed 0.1, a timer of 0.12 ticks once and leaves
        // 0.02 towards the next tick.
        timer -= speed;
        rect->transform()->Rotate(engine::Vector3(0, 0, angle));
    }
}
