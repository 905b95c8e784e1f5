#pragma once
// The ice-cave door of level 2 (point "32003"): a click walks the player to
// it; with the fire-person's fire the player shoots it open, without it Hope
// flies over and says the door needs fire.

#include "engine/core/Component.h"
#include "engine/core/Texture.h"
#include "engine/physics/PhysicsHandlers.h"
#include "game/conversation/Links.h"
#include "game/levels/Links.h"

class IceCaveDoor : public engine::Component,
                    public IceCaveDoorFields,
                    public IceCaveDoorLevelFields,
                    public engine::PointerHandler {
public:
    engine::TexturePtr IceDoorMouseOverTexture;
    engine::TexturePtr IceDoorMouseOriTexture;

    void Reset();
    void TryToOpenDoor();
    // Kept for the fire's hand-over, which calls it; the door has no highlight.
    void toggleDoorHighlight(bool /*toggleOn*/) override {}
    void CloseDoor() {}

    void OnMouseEnter() override;
    void OnMouseExit() override;

protected:
    void Update() override;
};
