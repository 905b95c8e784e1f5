#pragma once
// A rock of the level 3 push-the-rocks minigame: while the minigame drops
// it, it sinks 10 units at 3 units a second with its countdown text over
// it; a push plays the player's "take", then the rock's "Move", and hides
// the rock. The minigame resets it for the next round.

#include "engine/core/Component.h"
#include "engine/core/Texture.h"
#include "engine/core/Types.h"
#include "engine/physics/PhysicsHandlers.h"

class DropRock : public engine::Component, public engine::PointerHandler {
public:
    // The sinking still to do.
    float m_fDropRate = 10.f;
    float m_fSpeed = 3.f;
    bool m_bIsDropping = false;
    bool m_bPushOff = false;
    // Where the rock stood when the component started.
    engine::Vector3 position{0, 0, 0};
    engine::TexturePtr MouseOverTexture;
    engine::TexturePtr MouseOriTexture;

    void PushOff();
    void Reset();

    void OnMouseOver() override;
    void OnMouseExit() override;

protected:
    void Start() override;
    void Update() override;

private:
    void PlaceCountdown();

    // The rock's "Move" runs; the rock hides when it ends.
    bool m_bMovingAway = false;
};
