/*
 * Registers the background marker with the engine and adds no behaviour.
 */
#include "game/screens/CharacterCustomiseBackground.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(CharacterCustomiseBackground);
