/*
 * Registers the component with the engine; its behaviour lives in its header.
 */
#include "game/levels/EagleHelpTrigger.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(EagleHelpTrigger);
