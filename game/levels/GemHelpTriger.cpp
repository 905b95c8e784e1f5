/*
 * Registers the component; TriggerFlag works its flag through Flag().
 */
#include "game/levels/GemHelpTriger.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(GemHelpTriger);
