#pragma once
// The level 6 side door's volume, a child of the door: an entry opens the
// door once the temple guard has been passed; before that nothing happens
// and a later entry tries again.

#include "engine/core/Component.h"
#include "engine/physics/PhysicsHandlers.h"

class SideDoorTrigger : public engine::Component, public engine::TriggerHandler {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
