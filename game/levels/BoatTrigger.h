#pragma once
// A mooring of the boat crossing ("BoatTrigger-Dock", "BoatTrigger-Collectible"):
// the player stepping in plays the crossing from this side, moves the
// hidden player across and leaves the boat at the other mooring.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StepSequence.h"
#include "engine/physics/PhysicsHandlers.h"

class BoatCutSceneManager;

class BoatTrigger : public engine::Component, public engine::TriggerHandler {
public:
    engine::Ref<BoatCutSceneManager> _boatCutSceneManagerRef;
    // Where the crossing starts and where it is cut off, in seconds.
    float CutSceneInitialTime = 0.f;
    float CutSceneStopTime = 0.f;
    // Where the player is while hidden.
    engine::Ref<engine::GameObject> teleportPos;

    void OnTriggerEnter(engine::Collider& other) override;
    engine::StepSequence timeToDelay(engine::Ref<engine::GameObject> teleport);
};
