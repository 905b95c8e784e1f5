#pragma once
// A gnat that circles "GnatTavikMiniGame" during level 5's shooting game,
// stops when it is hit and bursts when the game tells it to; once its burst
// has played out the gnat is gone.

#include "engine/core/Component.h"

class Level5GnatsInteraction : public engine::Component {
public:
    bool Active = true;
    bool bPlayedParticle = false;

    void SetInactive();

protected:
    void Update() override;
};
