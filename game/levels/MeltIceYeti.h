#pragma once
// The yeti frozen in ice in level 2: entering its zone walks the player up,
// Hope comes and talks, and then the player melts each ice block with three
// staff-fireball hits, after which the yeti can be talked to.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class MeltIceYeti : public engine::Component {
public:
    // Only WaitingToEnterZone, WalkingToDestination and FireAtIce are entered.
    enum class IceMeltRoutine {
        WaitingToEnterZone = 0,
        WalkingToDestination = 1,
        TuiFlyIn = 2,
        TuiConversation = 3,
        TuiFlyOut = 4,
        FireAtIce = 5,
    };
    static constexpr int kHitsToMelt = 3;

    IceMeltRoutine MeltStatus = IceMeltRoutine::WaitingToEnterZone;
    std::vector<engine::Ref<engine::GameObject>> IceParts;
    engine::Ref<engine::GameObject> ZoneBox;
    engine::Ref<engine::GameObject> WalkToPosition;
    // Hits taken, one entry per ice block, made at the start.
    std::vector<int> FireCount;
    bool m_bAttackingIce = false;
    int CurrentAttackingPart = 0;
    bool m_bTuiConversationFirst = true;

protected:
    void Start() override;
    void Update() override;

private:
    void WaitForPlayer();
    void MeetHope();
    void FireAtIce();
};
