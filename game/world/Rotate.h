#pragma once
// A prop that spins about its vertical axis at 100 degrees a second.

#include "engine/core/Component.h"
#include "engine/core/Types.h"

class Rotate : public engine::Component {
public:
    engine::Vector3 angle{0, 0, 0};

protected:
    void Start() override;
    void Update() override;
};
