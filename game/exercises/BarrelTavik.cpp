/*
 * Registers the component with the engine; the class adds no behaviour.
 */
#include "game/exercises/BarrelTavik.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(BarrelTavik);
