#pragma once
// The level 5 volume that turns the player back until the way is open: a
// message shows while the player stands in it. It also sets the level's
// barrels 1.5 lower when it starts.

#include "engine/core/Component.h"
#include "engine/core/Types.h"
#include "engine/gui/GuiSkin.h"
#include "engine/physics/PhysicsHandlers.h"

class L5ProgressTrigger : public engine::Component, public engine::TriggerHandler {
public:
    bool startTalk = false;
    engine::GuiSkinPtr m_skin;
    // Its y becomes -1.5 at start; x and z keep the scene's values.
    engine::Vector3 tempPos{0, 0, 0};

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Start() override;
    void OnGUI() override;
};
