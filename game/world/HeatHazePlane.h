#pragma once
// A heat-haze plane held at the main camera, facing down the camera's own
// down direction, so the shimmer covers the view wherever it looks.

#include "engine/core/Component.h"

class HeatHazePlane : public engine::Component {
protected:
    void Update() override;
};
