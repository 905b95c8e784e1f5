#pragma once
// A mid-level save trigger ("saveTrigger", "saveTrigger1".."saveTrigger5").
// Every time the player's body enters it, it saves the code of its level and
// name, unless the run was loaded at that very code. Bodies other than the
// player's (Hope, a gnat, a walking character, a pushed rock) save nothing.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsHandlers.h"

class CapturedDataInput;

class levelSaveTrigger : public engine::Component, public engine::TriggerHandler {
public:
    engine::Ref<CapturedDataInput> instance;
    std::string levelMidSavePoint;

    void SaveToServer();
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
};
