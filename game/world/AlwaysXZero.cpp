/*
 * Each frame reads the Euler angles, zeroes x and writes y and z back unchanged.
 */
#include "game/world/AlwaysXZero.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_COMPONENT(AlwaysXZero);

void AlwaysXZero::Update() {
    engine::Vector3 euler = transform()->eulerAngles();
    euler.x = 0.f;
    transform()->SetEulerAngles(euler);
}
