#pragma once
// A level 6 gnat group ("GnatsConversation1".."4"): the gnat stops the player
// with a spoken question; the right answer swaps it for a small Tavik that
// flies away, and the player may go on.

#include "engine/core/Component.h"
#include "engine/core/Types.h"

class Lv6GnatsConv : public engine::Component {
public:
    bool bActive = false;
    bool bAnsweredCorrectly = false;
    // Up and aside of where the gnat hovered at the start.
    engine::Vector3 FlyAwayPos{0, 0, 0};

protected:
    void Start() override;
    void Update() override;
};
