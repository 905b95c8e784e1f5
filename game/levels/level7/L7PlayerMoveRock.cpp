/*
 * Registers the L7PlayerMoveRock component and defines no behaviour here.
 */
#include "game/levels/level7/L7PlayerMoveRock.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(L7PlayerMoveRock);
