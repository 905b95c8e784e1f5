#pragma once
// A character that walks to a scene marker when a level script says so and
// then stays there: it covers each frame the frame time's share of the way
// left and arrives within half a unit of the marker, facing the player.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class NPCMoveTo : public engine::Component {
public:
    engine::Ref<engine::GameObject> TargetPosition;
    // Level scripts also write it directly.
    bool IsWalking = false;
    // Final: once set, the character ignores IsWalking.
    bool ArrivedAtPosition = false;

    void StartWalking() { IsWalking = true; }

protected:
    void Update() override;
};
