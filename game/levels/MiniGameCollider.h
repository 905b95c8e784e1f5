#pragma once
// A level 6 door zone: standing in it with Space held brings up the door's
// minigame, once.

#include "engine/core/Component.h"
#include "engine/physics/PhysicsHandlers.h"

class MiniGameCollider : public engine::Component, public engine::TriggerHandler {
public:
    // The level 6 door puzzle it brings up.
    int index = 0;
    bool bTriggered = false;

    void OnTriggerStay(engine::Collider& other) override;
};
