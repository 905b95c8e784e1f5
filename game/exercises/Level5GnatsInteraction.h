#pragma once
// A gnat that circles "GnatTavikMiniGame" during level 5's shooting game,
// stops when it is hit and bursts when the game tells it to; once its burst
// has played out the gnat is gone.

#include "engine/core/Component.h"
#include "game/levels/Links.h"

// Active (circling; a hit clears it) comes with the level 5 game's seam.
class Level5GnatsInteraction : public engine::Component, public Level5GnatsInteractionFields {
public:
    bool bPlayedParticle = false;

    void SetInactive() override;

protected:
    void Update() override;
};
