/*
 * Binds the bridge woman's scenes to the L6TuiSwitch base.
 */
#include "game/levels/L6TuiWomanBridgelandSwitch.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(L6TuiWomanBridgelandSwitch);

namespace {

// Held by reference in the base, so it must outlive the component. After scene 2, options 1 and 3
// leave Hope's scene unchanged.
const TuiSwitchRow kWoman{
    .tag = "L6TuiWomanBridgelandSwitch",
    .character = "Gatekeeper_female",
    .hopePoint = "36092",
    .scenes = {{"L6WomanBridgeScene1_1", "L6HopeScene1", {}, false},
               {"L6WomanBridgeScene2", "", {{0, "L6HopeScene2"}, {2, "L6HopeScene3"}}, false},
               {"L6WomanBridgeScene3", "L6HopeScene4", {}, false}},
};

}  // namespace

L6TuiWomanBridgelandSwitch::L6TuiWomanBridgelandSwitch() : L6TuiSwitch(kWoman) {}
