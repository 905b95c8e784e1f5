#pragma once
// The level 2 volume that shuts the opened ice door behind the player, on
// the first entry only: it removes its own object once it has acted.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsHandlers.h"

class CloseIceTrigger : public engine::Component, public engine::TriggerHandler {
public:
    // The level 2 root script (LevelTwoScript).
    engine::Ref<engine::Component> l2S;

    void OnTriggerEnter(engine::Collider& other) override;
};
