/*
 * Publishes the first holder to start; later ones leave a live instance in place.
 */
#include "game/levels/CutsceneHolder.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Statics.h"

ENGINE_REGISTER_COMPONENT(CutsceneHolder);

ENGINE_STATICS_RESET(CutsceneHolder) { CutsceneHolder::instance = {}; }

void CutsceneHolder::Start() {
    if (!instance) instance = this;
}
