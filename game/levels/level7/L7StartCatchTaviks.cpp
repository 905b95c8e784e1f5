/*
 * Registers L7StartCatchTaviks, an empty component without behaviour of its own.
 */
#include "game/levels/level7/L7StartCatchTaviks.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(L7StartCatchTaviks);
