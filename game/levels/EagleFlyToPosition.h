#pragma once
// The arrival in a level, on the level's "Eagle": the eagle flies the
// player down from the hub, then flies off and parks where the return ride
// will start. A run resumed at a mid-level save point skips the ride and
// puts the player back where the save was made.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class EagleFlyToPosition : public engine::Component {
public:
    std::string EagleFlyCamID;
    engine::Ref<engine::GameObject> DownPosition;
    engine::Ref<engine::GameObject> FlyAwayPosition;
    engine::Ref<engine::GameObject> EagleEndPos;
    engine::Ref<engine::GameObject> ridePos;
    bool m_bIsFlyingDown = true;
    bool hasBeenInitialised = false;

    // Restarts the level's splash screen as a fade-out.
    static void EnableTransitionTo(int levelNumber);

    void doTheInitialisation();
    void EagleFlyDown();
    void EagleFlyAway();
    void TuiFlyDown();

protected:
    void Start() override;
    void Update() override;

private:
    bool m_bMidLevelResume = false;
};
