/*
 * Registers the marker component so that scenes can place it.
 */
#include "game/world/TuiCharacterInteraction.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(TuiCharacterInteraction);
