#pragma once
// The gem hint: while the player carries the gem, it is not yet placed, the
// player stands in the gem's help volume "TriggerGemHelp" and may move, the
// tooltip tells the player to put the gem on its beacon.

#include "game/world/hints/HintTooltips.h"

class GemHelp final : public HintTooltip {
protected:
    bool Holds() const override;
};
