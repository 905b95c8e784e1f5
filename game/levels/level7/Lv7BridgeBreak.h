#pragma once
// A level 7 bridge section that breaks as the player comes near: within
// Distance it plays its default clip, in every frame the player stays there.

#include "engine/core/Component.h"

class Lv7BridgeBreak : public engine::Component {
public:
    float Distance = 8.f;

protected:
    void Update() override;
};
