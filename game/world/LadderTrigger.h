#pragma once
// The foot volume of a ladder, a child of the ladder: a tap on it while the
// player stands in it puts the player on the ladder.

#include "engine/core/Component.h"
#include "engine/core/Texture.h"
#include "engine/physics/PhysicsHandlers.h"

class LadderTrigger : public engine::Component,
                      public engine::TriggerHandler,
                      public engine::PointerHandler {
public:
    // Something stays in the volume.
    bool closeEnough = false;
    engine::TexturePtr MouseOverTexture;
    engine::TexturePtr MouseOriTexture;

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnMouseDown() override;
    void OnMouseOver() override;
    void OnMouseExit() override;
};
