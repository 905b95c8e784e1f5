#include "game/world/NPCMoveTo.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/state/Global.h"
#include "game/world/ScriptedMotion.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(NPCMoveTo);

void NPCMoveTo::Update() {
    if (!IsWalking || ArrivedAtPosition) return;
    engine::GameObject* target = TargetPosition.Get();
    if (!target) {
        // A marker gone with its scene part: the walk is called off, not
        // sent to the origin.
        engine::Log::Error("<NPCMoveTo_Error>: " + gameObject()->name() +
                           " has no marker to walk to");
        IsWalking = false;
        return;
    }
    world::PlayClip(gameObject(), "walk");
    if (!world::ApproachStep(*transform(), target->transform()->position(),
                             engine::Time::deltaTime(), world::kWalkApproachRate,
                             world::kWalkArrivalDistance))
        return;
    world::PlayClip(gameObject(), "idle");
    ArrivedAtPosition = true;
    if (engine::GameObject* player = Global::GetPlayer())
        transform()->LookAt(player->transform()->position());
}
