#pragma once
// The start-up scene's component: makes the main-thread dispatcher, sets up
// the value-animation package, waits a frame and tests the network. Without
// one it shows the offline dialog and stays; with one it fetches the remote
// configuration and, whatever the result, goes on to the guide scene.

#include "engine/core/Component.h"

class Init : public engine::Component {
public:
    // Nothing reads it.
    float interval = 3;

protected:
    void Start() override;

private:
    engine::StepSequence StartUp();
};
