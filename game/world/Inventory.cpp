/*
 * Registers the component, whose state is plain public data without behaviour.
 */
#include "game/world/Inventory.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(Inventory);
