#pragma once
// After the bridge woman "Gatekeeper_female": Hope flies to "36092" and talks.

#include "game/levels/L6TuiSwitch.h"

class L6TuiWomanBridgelandSwitch final : public L6TuiSwitch {
public:
    L6TuiWomanBridgelandSwitch();
};
