#pragma once
// Keeps its object upright: no tilt about the x axis, whatever turns it.

#include "engine/core/Component.h"

class AlwaysXZero : public engine::Component {
protected:
    void Update() override;
};
