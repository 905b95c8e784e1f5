#pragma once
// Placed in a scene: goes on to the guide scene.

#include "engine/core/Component.h"

class LoadGuideScene : public engine::Component {
protected:
    void Start() override;
};
