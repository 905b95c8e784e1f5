/*
 * Registers a component that holds one object reference and no behaviour.
 */
#include "game/world/iconLocation.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(iconLocation);
