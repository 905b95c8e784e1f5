#include "game/world/NPCMoveTo.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/state/Global.h"
#include "game/world/WorldMotion.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(NPCMoveTo);

namespace {
// Each frame covers the frame time's share of the way left.
constexpr float kWalkRate = 1.f;
// The walk never lands on the marker itself; this near is there.
constexpr float kArrivalDistance = 0.5f;
}  // namespace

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
    const engine::Vector3 goal = target->transform()->position();
    world::Approach(*transform(), goal, kWalkRate);
    transform()->LookAt(goal);
    if (glm::distance(transform()->position(), goal) >= kArrivalDistance) return;
    world::PlayClip(gameObject(), "idle");
    ArrivedAtPosition = true;
    if (engine::GameObject* player = Global::GetPlayer())
        transform()->LookAt(player->transform()->position());
}
