#pragma once
// The boat crossing: the boat rests at one of its two moorings; while the
// crossing sequence plays the player is hidden (the sequence shows the
// crossing) and the staff's fireball with it.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sequence/SequencePlayer.h"

class BoatCutSceneManager : public engine::Component {
public:
    // The boat at its two moorings; the first shows at start.
    std::array<engine::Ref<engine::GameObject>, 2> boatsPlaceHolder;
    engine::Ref<engine::SequencePlayer> boatTimeline;
    engine::Ref<engine::GameObject> fireball;
    bool cinematicTrigger = false;

    bool CinematicTrigger() const { return cinematicTrigger; }
    // True hides the player and the fireball; false shows them again.
    void CinematicTrigger(bool crossing);
    void MeshRenderersActivation(bool activation);
    void SetUpPlaceholders(bool p1, bool p2);

protected:
    void Start() override;
};
