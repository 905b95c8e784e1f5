#pragma once
// A level 7 gate volume kept for the scene that carries it: its two flags
// are read by nothing and entering it changes nothing.

#include "engine/core/Component.h"
#include "engine/physics/PhysicsHandlers.h"

class L7GateCloseTrigger : public engine::Component, public engine::TriggerHandler {
public:
    bool m_bGate1NeedsToClose = false;
    bool m_bGate2NeedsToClose = false;

    void OnTriggerEnter(engine::Collider& /*other*/) override {}
};
