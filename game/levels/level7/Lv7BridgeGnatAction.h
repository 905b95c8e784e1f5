#pragma once
// One gnat of the level 7 bridge swarm, enabled once it has flown to its
// place: it waits, dives at the player, flies back and waits again. A shot
// gnat flies back, rises 5 units, waits its respawn time up there and comes
// down to dive again. At the end of the scene it rises and vanishes.

#include "engine/core/Component.h"
#include "engine/core/Types.h"

enum class Lv7BridgeGnatStatus {
    Attacking = 0,
    Standby = 1,
    BackToOriginalPos = 2,
    FlyingUp = 3,
    Defeated_BackToOriginalPos = 4,
    WaitForAttack = 5,
    Pause = 6,
    End = 7,
};

class Lv7BridgeGnatAction : public engine::Component {
public:
    static constexpr float kRespawnSeconds = 2.f;

    Lv7BridgeGnatStatus action = Lv7BridgeGnatStatus::WaitForAttack;
    // Where the gnat hovers, taken before its first frame.
    engine::Vector3 OriginalPos{0, 0, 0};
    // Seconds before the next dive.
    float fStandbyTime = 3.f;
    // Seconds a shot gnat waits up high.
    float fRespawnTime = kRespawnSeconds;

    // Back to waiting, with a first wait of 1 to 10 seconds.
    void Reset();
    // Every change of state goes through here, so the timers that belong to
    // a state are set as it is entered.
    void Enter(Lv7BridgeGnatStatus next);

protected:
    void Start() override;
    void Update() override;

private:
    // True once within a unit of the goal.
    bool MoveToward(const engine::Vector3& goal);
};
