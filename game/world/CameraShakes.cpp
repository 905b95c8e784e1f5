#include "game/world/CameraShakes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_COMPONENT(CameraShakes);

void CameraShakes::Awake() {
    if (!camTransform) camTransform = gameObject();
}

void CameraShakes::OnEnable() {
    if (camTransform) originalPos = camTransform->transform()->localPosition();
}

// The shake does not put the object back when it stops; scene content that
// enables it owns the pose afterwards.
void CameraShakes::Update() {
    if (!camTransform) return;
    camTransform->transform()->SetLocalPosition(originalPos +
                                                engine::Random::insideUnitSphere() * shakeAmount);
}
