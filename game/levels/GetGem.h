#pragma once
// The level's gem, on its gem object, disabled until the gem may be taken.
// Once its rise (if it has one) is over the player takes it: the gem goes
// into the bag and the eagle on "Eagle" gets ready for the ride back.

#include "engine/core/Component.h"
#include "engine/core/Texture.h"
#include "engine/physics/PhysicsHandlers.h"

class GetGem : public engine::Component, public engine::PointerHandler {
public:
    bool m_bPlayerStartTakingGem = false;
    // Shown over "Gem4" only, the gem of the STEPS minigame.
    engine::TexturePtr MouseOverTexture;
    engine::TexturePtr MouseOriTexture;

    void OnMouseEnter() override;
    void OnMouseExit() override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Taken();
};
