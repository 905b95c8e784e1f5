#pragma once
// A one-time pickup: the player walks into it and it is gone for good for
// that user; a later run finds it taken and removes it at once.

#include <string>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsHandlers.h"

class Collectible : public engine::Component, public engine::TriggerHandler {
public:
    // The pickup's own key, set in the scene.
    std::string strID;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
};
