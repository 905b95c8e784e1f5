/*
 * Registers the marker component with the engine; it has no logic.
 */
#include "game/exercises/L3DragAndDropBlinc_Canvas.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(L3DragAndDropBlinc_Canvas);
