#pragma once
// A second, simpler fly-down on an eagle object: from the start of its
// scene the eagle brings the player down to `DownPosition`, then leaves the
// player at `playerEndLocation` and switches its own object off.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class EagleFlyDownOnReturn : public engine::Component {
public:
    engine::Ref<engine::GameObject> DownPosition;
    engine::Ref<engine::GameObject> ridePos;
    engine::Ref<engine::GameObject> playerEndLocation;
    bool hasReturbed = false;

protected:
    void Start() override;
    void Update() override;
};
