#pragma once
// The hub's root script, on "LevelS". Arriving without the gem, the eagle
// waits for the departure (EagleInteraction). Arriving with it, the eagle
// flies the player in, lands, and after a short pause the player is free
// and the mentor may be talked to. The characters of every level, gathered
// under "NPCs", are hidden either way.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "game/levels/Links.h"

enum class EagleReturnToLvS { EagleFlyDown = 0, PauseForEffect = 1, EagleFlyBackToSeat = 2, Udefined = 3 };

class LevelSScript : public engine::Component, public LevelSScriptLink {
public:
    bool m_bStartSetupComplete = false;
    EagleReturnToLvS status = EagleReturnToLvS::EagleFlyDown;
    engine::Ref<engine::GameObject> SeatPosition;
    engine::Ref<engine::GameObject> StationaryPosition;
    engine::Ref<engine::GameObject> FlyFrom;
    engine::Ref<engine::GameObject> PlayerPos;
    engine::Ref<engine::GameObject> ridePos;
    engine::Ref<engine::GameObject> Eagle;
    engine::Vector3 start{0, 0, 0};
    float PauseTimer = 1.7f;
    float m_fTime = 0.f;
    engine::Ref<engine::GameObject> m_gNPCsOnLevels;

    engine::GameObject* NPCsOnLevels() const override { return m_gNPCsOnLevels.Get(); }

    void EagleFlyDown();
    void PauseForEffect();
    // Glides the eagle back to its seat, then ends the script; kept for
    // scenes that want it, the ride itself leaves the eagle where it landed.
    void EagleFlyBackToSeat();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool ArriveWithGem();
    void SetRiding(bool riding);
};
