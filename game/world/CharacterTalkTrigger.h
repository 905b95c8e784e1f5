#pragma once
// A trigger volume that removes whatever enters it. Scenes place these only
// where the objects meant to vanish can reach, never on the player's way.

#include "engine/core/Component.h"
#include "engine/physics/PhysicsHandlers.h"

class CharacterTalkTrigger : public engine::Component, public engine::TriggerHandler {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
