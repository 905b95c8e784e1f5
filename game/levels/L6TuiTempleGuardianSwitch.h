#pragma once
// After the temple guardian "6_npc2": Hope flies to "36095" and talks.

#include "game/levels/L6TuiSwitch.h"

class L6TuiTempleGuardianSwitch final : public L6TuiSwitch {
public:
    L6TuiTempleGuardianSwitch();
};
