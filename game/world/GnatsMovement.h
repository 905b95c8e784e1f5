#pragma once
// The flight of a gnat swarm: triggered, every gnat flies along the path
// (gnat i starting at path point i) and on to its own point of the battle
// formation; once all are there the player may run again and the gnats
// circle the swarm object until the fight takes them over.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class GnatsMovement : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> Gnats;
    // The flight path; it holds at least as many points as there are gnats.
    std::vector<engine::Ref<engine::GameObject>> MovementTargets;
    // One formation point per gnat.
    std::vector<engine::Ref<engine::GameObject>> BattleFormation;
    // Per gnat: the path point it flies to next, -1 once it heads for its
    // formation point.
    std::vector<int> CurrentTarget;
    bool m_bIsTriggered = false;
    bool m_bCircling = false;

    // Starts the flight (the player can only walk meanwhile); nothing once
    // the gnats circle.
    void SetTriggered();
    // The flight is running.
    bool IsTriggered() const { return m_bIsTriggered && !m_bCircling; }
    // The formation is reached.
    bool IsMovementComplete() const { return m_bCircling && !m_bIsTriggered; }

protected:
    void Start() override;
    void Update() override;

private:
    void FlyStep();
    bool FormationReached() const;
};
