#pragma once
// A trigger volume that plays a cutscene sequence when its one triggering
// object enters: once, or at every entry.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MulticastEvent.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/sequence/SequencePlayer.h"

class TimelineTriggerZone : public engine::Component, public engine::TriggerHandler {
public:
    enum class TriggerType { Once = 0, Everytime = 1 };

    // The only object whose entry counts.
    engine::Ref<engine::GameObject> triggeringGameObject;
    engine::Ref<engine::SequencePlayer> director;
    TriggerType triggerType = TriggerType::Once;
    engine::MulticastEvent<> OnDirectorPlay;
    engine::MulticastEvent<> OnDirectorFinish;
    bool m_AlreadyTriggered = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void FinishInvoke();
};
