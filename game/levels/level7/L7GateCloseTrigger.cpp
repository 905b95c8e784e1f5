/*
 * Registers L7GateCloseTrigger, whose empty trigger handler sits in the header.
 */
#include "game/levels/level7/L7GateCloseTrigger.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(L7GateCloseTrigger);
