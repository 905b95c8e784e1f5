/*
 * Registers the component, which holds the bars and has no behaviour.
 */
#include "game/screens/MoodGraph.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(MoodGraph);
