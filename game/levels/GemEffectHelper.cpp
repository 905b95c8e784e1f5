/*
 * Keeps the most recently started helper in a static reference, which the statics reset empties.
 */
#include "game/levels/GemEffectHelper.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Statics.h"

ENGINE_REGISTER_COMPONENT(GemEffectHelper);

ENGINE_STATICS_RESET(GemEffectHelper) { GemEffectHelper::instance = {}; }

void GemEffectHelper::Start() { instance = this; }
