#pragma once
// A level's gem lights, switched on together by the gem release and by the
// state restored when a level loads.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/state/Links.h"

class LightHolder : public engine::Component, public LightHolderLink {
public:
    std::vector<engine::Ref<engine::GameObject>> lights;

    void EnableLights() override;
};
