/*
 * Moves a swarm in two phases, flight and circling, told apart by m_bIsTriggered and m_bCircling.
 * SetTriggered starts the flight and limits the player to walking; Update then calls FlyStep each
 * frame until FormationReached, lifts the limit and switches to circling. CurrentTarget carries
 * each gnat's place on the path between frames, and Start must have filled it before the flight
 * begins.
 */
#include "game/world/GnatsMovement.h"

#include <cstddef>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/state/Global.h"
#include "game/world/PlayerMovement.h"
#include "game/world/WorldMotion.h"

ENGINE_REGISTER_COMPONENT(GnatsMovement);

namespace {

constexpr float kPathFactor = 0.8f;
constexpr float kFormationFactor = 1.f;
// Near enough to a path point to take the next, and to the formation.
constexpr float kArrivedDistance = 2.f;

void SetPlayerWalkOnly(bool walkOnly) {
    engine::GameObject* player = Global::GetPlayer();
    if (auto* movement = player ? player->GetComponent<PlayerMovement>() : nullptr)
        movement->m_bWalkOnly = walkOnly;
}

engine::GameObject* At(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

}  // namespace

void GnatsMovement::Start() {
    if (Gnats.empty() || BattleFormation.empty())
        engine::Log::Error("Gnats and BattleFormations needs to be assigned in the editor");
    m_bIsTriggered = false;
    CurrentTarget.clear();
    // One entry per path point, with gnat i using entry i. On a path of three points gnat 0 flies
    // to 0, 1 and 2, while gnat 1 flies to 1 and 2 only.
    for (std::size_t i = 0; i < MovementTargets.size(); ++i)
        CurrentTarget.push_back(static_cast<int>(i));
}

void GnatsMovement::SetTriggered() {
    // Keeps the walk limit from being set again after the flight, when nothing would lift it.
    if (m_bCircling) return;
    m_bIsTriggered = true;
    SetPlayerWalkOnly(true);
}

void GnatsMovement::Update() {
    if (m_bIsTriggered) {
        FlyStep();
        // Tested after the step, so the frame in which the last gnat arrives also begins the
        // circling below.
        if (FormationReached()) {
            SetPlayerWalkOnly(false);
            m_bIsTriggered = false;
            m_bCircling = true;
        }
    }
    if (m_bCircling) {
        const engine::Vector3 centre = transform()->position();
        for (const auto& gnat : Gnats) {
            if (gnat) world::CircleAbout(*gnat->transform(), centre);
        }
    }
}

// A gnat without a path entry of its own (a path shorter than the swarm)
// heads straight for its formation point.
void GnatsMovement::FlyStep() {
    for (std::size_t i = 0; i < Gnats.size(); ++i) {
        engine::GameObject* gnat = Gnats[i].Get();
        if (!gnat) continue;
        int* next = i < CurrentTarget.size() ? &CurrentTarget[i] : nullptr;
        engine::GameObject* pathPoint =
            next && *next >= 0 ? At(MovementTargets, static_cast<std::size_t>(*next)) : nullptr;
        if (!pathPoint) {
            // A path point that is null sends the gnat to the formation for good, since -1 is not
            // changed back during the flight.
            if (next) *next = -1;
            if (engine::GameObject* place = At(BattleFormation, i))
                world::Approach(*gnat->transform(), place->transform()->position(), kFormationFactor);
            continue;
        }
        const engine::Vector3 goal = pathPoint->transform()->position();
        world::Approach(*gnat->transform(), goal, kPathFactor);
        if (glm::distance(gnat->transform()->position(), goal) <= kArrivedDistance) {
            // Past the last point the entry becomes -1: with three points, 2 goes to 3 and then to
            // -1, and the next step heads for the formation.
            ++*next;
            if (*next >= static_cast<int>(MovementTargets.size())) *next = -1;
        }
    }
}

bool GnatsMovement::FormationReached() const {
    for (std::size_t i = 0; i < Gnats.size(); ++i) {
        engine::GameObject* gnat = Gnats[i].Get();
        engine::GameObject* place = At(BattleFormation, i);
        // A gnat or formation point that is missing is skipped, so it cannot hold up the flight;
        // with no complete pair at all the formation counts as reached.
        if (!gnat || !place) continue;
        if (glm::distance(gnat->transform()->position(), place->transform()->position()) >=
            kArrivedDistance)
            return false;
    }
    return true;
}
