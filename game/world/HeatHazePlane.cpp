/*
 * Re-poses the object every frame from the main camera's position and rotation, so it needs no
 * parenting to the camera; without a main camera it keeps its last pose.
 */
#include "game/world/HeatHazePlane.h"

#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_COMPONENT(HeatHazePlane);

void HeatHazePlane::Update() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 at = camera->transform()->position();
    const engine::Quaternion turn = camera->transform()->rotation();
    transform()->SetPosition(at);
    transform()->LookAt(at + turn * engine::Vector3(0, -1, 0), turn * engine::Vector3(0, 1, 0));
}
