#pragma once
// One falling leaf: it flutters facing the camera, is pushed by its force
// every physics step and is gone once it reaches the ground.

#include "engine/core/Component.h"
#include "engine/core/Types.h"

class LeafDrop : public engine::Component {
public:
    bool StartDroping = false;
    // Degrees of flutter about its own up axis, times frame time x 5.
    float RandomRotation = 0.f;
    engine::Vector3 Force{0, 0, 0};

    void SetStartDroping();
    // Leaves without changing the count of leaves in the air.
    void OnCollision();

protected:
    void Update() override;
    void FixedUpdate() override;
};
