#pragma once
// The level 2 fire sequence, on "L2GUI". A Cass scene hands off to it: Cass
// and the player walk to the fire person, whose timed talk with Cass hands
// Cass the ember; then Cass walks back to the player, the ice-cave door
// learns that the fire is here, and the Cass conversation resumes at
// "L2CassScene1_2". It disables itself when Cass is back.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "game/state/Links.h"

class TerminateCassFiremanScene : public engine::Component, public FirePersonSceneLink {
public:
    // The fire person's timed talk is over and the ember is on its way to
    // Cass. Set by the runner and by the hand-over.
    bool m_firePersonConversationFinished = false;
    // The partner found when the sequence began.
    engine::Ref<engine::GameObject> interactObject;

    // The ends of the current walks.
    engine::Vector3 cassStartPos{0, 0, 0}, cassTargetPos{0, 0, 0};
    engine::Vector3 playerStartPos{0, 0, 0}, playerTargetPos{0, 0, 0};
    // Progress of the two walks, 0..1.
    float m_fCassWalkTime = 0.f;
    float m_fPlayerWalkTime = 0.f;
    // The duration of each walk in seconds, despite their names.
    float m_fCaseWalkSpeed = 1.f;
    float m_fPlayerWalkSpeed = 1.f;

    bool m_bMovingToTarget = false;
    bool m_bCassReachesTarget = false;
    bool m_bPlayerReachesTarget = false;
    // Cass is back at the player.
    bool m_bMovingToPlayerTarget = false;

    void SetFirePersonConversationFinished(bool finished) override {
        m_firePersonConversationFinished = finished;
    }

    // The per-frame steps of the two walks.
    void CassWalkToFirePersonAnimation();
    void CassWalkToPlayerAnimation();

protected:
    void OnEnable() override;
    void Update() override;
};
