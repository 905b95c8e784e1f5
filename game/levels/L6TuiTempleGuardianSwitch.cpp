/*
 * Binds the guardian's scenes to the L6TuiSwitch base, which holds all the behaviour.
 */
#include "game/levels/L6TuiTempleGuardianSwitch.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(L6TuiTempleGuardianSwitch);

namespace {

// The base keeps a reference to this row, so it must outlive the component. After scene 3, options
// 0 and 3 leave Hope's scene unchanged.
const TuiSwitchRow kGuardian{
    .tag = "L6TuiTempleGuardianSwitch",
    .character = "6_npc2",
    .hopePoint = "36095",
    .scenes = {{"L6TempleGuardianScene1", "L6HopeScene9", {}, false},
               {"L6TempleGuardianScene2", "L6HopeScene10", {}, false},
               {"L6TempleGuardianScene3", "", {{1, "L6HopeScene11"}, {2, "L6HopeScene12"}}, false},
               {"L6TempleGuardianScene6", "L6HopeScene14", {}, true}},
};

}  // namespace

L6TuiTempleGuardianSwitch::L6TuiTempleGuardianSwitch() : L6TuiSwitch(kGuardian) {}
