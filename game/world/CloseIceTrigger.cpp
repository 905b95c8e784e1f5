/*
 * Passes an entry on to the level 2 script and then removes its object, even when no such script
 * was found.
 */
#include "game/world/CloseIceTrigger.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/world/Links.h"

ENGINE_REGISTER_COMPONENT(CloseIceTrigger);

void CloseIceTrigger::OnTriggerEnter(engine::Collider& /*other*/) {
    // Destruction is only requested below, so another collider may still enter before the object
    // is gone.
    if (gameObject()->IsDestroyRequested()) return;
    if (auto* level = dynamic_cast<LevelTwoScriptLink*>(l2S.Get()))
        level->CloseIceDoor();
    else
        engine::Log::Error("<CloseIceTrigger_Error>: no level 2 script to close the ice door");
    engine::Destroy(gameObject());
}
