#pragma once
// Water with two texture layers that turn against each other: every frame
// the material gets one transform matrix per layer ("_Matrix1", "_Matrix2"),
// each layer with its own offset and tiling.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Types.h"

class WaterEffect : public engine::Component {
public:
    std::array<engine::Vector2, 2> Offset{};
    std::array<engine::Vector2, 2> tiling{engine::Vector2(1, 1), engine::Vector2(1, 1)};
    // Degrees a second.
    float Speed = 3.f;
    float AccumulatedTime = 0.f;

protected:
    void Update() override;
};
