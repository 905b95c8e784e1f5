/*
 * Copies the starting Euler angles once, then writes the whole rotation from that copy every
 * frame, overriding turns made elsewhere.
 */
#include "game/world/Rotate.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_COMPONENT(Rotate);

namespace {
constexpr float kDegreesPerSecond = 100.f;
}

void Rotate::Start() {
    angle = transform()->eulerAngles();
}

void Rotate::Update() {
    angle.y += engine::Time::deltaTime() * kDegreesPerSecond;
    transform()->SetEulerAngles(angle);
}
