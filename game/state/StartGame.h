#pragma once
// Placed in a scene: sets the frame rate and goes back to the start-up scene.

#include "engine/core/Component.h"

class StartGame : public engine::Component {
protected:
    void Start() override;
};
