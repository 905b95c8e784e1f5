#pragma once
// Shakes the object it sits on (or camTransform) while it is enabled.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

class CameraShakes : public engine::Component {
public:
    engine::Ref<engine::GameObject> camTransform;
    float shakeAmount = 0.7f;
    engine::Vector3 originalPos{0, 0, 0};

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
