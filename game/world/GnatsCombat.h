#pragma once
// The fight of a gnat swarm. One gnat at a time dives at the player and
// retreats to its combat point; the player shoots the diving gnat with the
// staff (press on it), the fireball flies, and the gnat it hits is beaten
// and drifts to its rest point. The others circle meanwhile. Once every gnat
// is beaten and at rest, the swarm's three components switch off and the
// player and the camera are given back.
//
// Disabled in the scene until the swarm's interaction enables it, so it
// starts after the interaction has handed it the gnats.

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StepSequence.h"
#include "game/state/Links.h"

class PlayerEffect;

class GnatsCombat : public engine::Component, public GnatsCombatLink {
public:
    bool m_bIsTriggered = false;
    // From GnatsMovement: the gnats and their formation points.
    std::vector<engine::Ref<engine::GameObject>> Gnats;
    std::vector<engine::Ref<engine::GameObject>> CombatTargets;
    int iCurrentAttackingUnit = 0;
    // One per gnat, made when the fight starts.
    std::vector<bool> Defeated;
    // One rest point per gnat.
    std::vector<engine::Ref<engine::GameObject>> DefeatPos;
    // The diving gnat has reached the player and retreats.
    bool m_bHitPlayer = false;
    // The player has shot once; the hint then praises.
    bool bAttackFirst = false;
    // Five seconds after the first shot; the hint goes.
    bool bSecondGnatAtacck = false;
    bool bCombatEnded = false;

    void SetTriggered() { m_bIsTriggered = true; }
    bool IsTriggered() const { return m_bIsTriggered; }
    // A resumed run that saved past this fight.
    void MarkCombatEnded() override {
        m_bIsTriggered = true;
        bCombatEnded = true;
    }

protected:
    void Start() override;
    void Update() override;

private:
    void UnitAttack(engine::GameObject& player);
    void PlayerAttack(engine::GameObject& player);
    void Shoot(engine::GameObject& player, engine::GameObject& attacker);
    engine::StepSequence HintTimer();
    void CircleTheOthers();
    void ProcessDefeated();
    void EndCombat();
    void DefeatGnat(std::size_t index);
    void SelectNextAttacker();
    engine::GameObject* Attacker() const;
    bool IsDefeated(std::size_t index) const;
    bool m_bHintTimerStarted = false;
};
