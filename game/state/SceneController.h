#pragma once
// Placed in a scene: sets the frame rate.

#include "engine/core/Component.h"

class SceneController : public engine::Component {
protected:
    void Start() override;
};
