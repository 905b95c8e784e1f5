#pragma once
// The hub's portal back to the guide scene, on "PortalPos". Once the level's
// gem is fully placed, a player who comes within reach walks into it; when
// the walk has ended the screen flashes white and the guide scene loads.
// The transition runs once per hub visit.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StepSequence.h"
#include "game/world/Whiteout.h"

class PortalInteraction : public engine::Component {
public:
    float InteractionRadius = 0.5f;
    bool Interacting = false;
    bool m_playerStartMoving = false;
    bool m_bTransitionStarts = false;
    float m_fTransitionStartTime = 0.f;
    bool whiteOutStart = false;
    engine::Ref<engine::GameObject> whiteout;
    engine::Ref<engine::GameObject> newPortalEffect;

    void TriggerWhiteout();
    void WhiteoutCallback(Whiteout::FadeState state);
    engine::StepSequence LoadGuideScene();

protected:
    void OnEnable() override;
    void Update() override;
};
