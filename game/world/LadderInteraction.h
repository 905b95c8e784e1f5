#pragma once
// A level 4 ladder. Once the player is on it (mounted from the foot volume,
// LadderTrigger), the up and down inputs climb; at the top the player is put
// at the ladder's end point, at the bottom the player steps off. With no
// input the player hangs in the held climbing pose.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/world/Links.h"

class LadderInteraction : public engine::Component, public LadderLink {
public:
    // The foot volume, with its LadderTrigger.
    engine::Ref<engine::GameObject> Trigger;
    // Where the player is put at the top.
    engine::Ref<engine::GameObject> EndPos;
    // False: the ladder leads nowhere and the player stays at the top.
    bool m_bCorrectLadder = true;
    float fLengthOfLadder = 0.f;
    float fPlayerPositionOnLadder = 0.f;
    bool m_bOnThisLadder = false;
    bool m_bClimbing = false;
    bool m_bReachedTop = false;
    // Dead zone of the vertical axis.
    float moveCap = 0.1f;

    bool IsOnThisLadder() const override { return m_bOnThisLadder; }

protected:
    void Start() override;
    void Update() override;

private:
    void ClimbUp(engine::GameObject& player, float speed, float dt);
    void ClimbDown(engine::GameObject& player, float speed, float dt);
    void ClimbStep(engine::GameObject& player, float direction, float speed, float dt);
    void GetOff(engine::GameObject& player, const char* tag);
    float FootHeight() const;
};
