#pragma once
// Outlines a prop while something stands in this trigger volume.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsHandlers.h"
#include "game/world/OutlineObject.h"

class TriggerOutline : public engine::Component, public engine::TriggerHandler {
public:
    engine::Ref<OutlineObject> outline;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Start() override;
};
