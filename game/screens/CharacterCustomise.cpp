/*
 * Registers the marker component with the engine and adds no behaviour.
 */
#include "game/screens/CharacterCustomise.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(CharacterCustomise);
