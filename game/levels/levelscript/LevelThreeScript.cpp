/*
 * Registers the level 3 component, which has no behaviour of its own.
 */
#include "game/levels/levelscript/LevelThreeScript.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(LevelThreeScript);
