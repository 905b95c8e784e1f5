#pragma once
// The mid-level resume. When a run starts from a mid-level code, the level's
// eagle calls loadPosition (where the player stands again) and then saveVars
// (the world put back into the state it had when that trigger was reached:
// characters talked to, fights and minigames done, doors open, Hope's place
// and next scene). What a scene lacks is skipped with a warning.

#include "engine/core/Types.h"

class loadDictionaryVars {
public:
    // Hope's resume position while it is applied.
    static inline engine::Vector3 tempPosition{0, 0, 0};

    // Global::loadPos := the position of the save trigger the loaded code names.
    static void loadPosition();
    // Rebuilds the current level's world state for the loaded mid-level code.
    static void saveVars();
};
