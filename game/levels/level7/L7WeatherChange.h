#pragma once
// The level 7 storm, on "WeatherChange" (which also carries the storm's
// audio source). Enabled after the canyon dweller's talk: the lights go out
// and fog and rain come in over 2 seconds, Hope flies down and talks with
// the storm clock paused, and once 18 seconds of running clock have passed
// without a talk on screen the sky brightens again over 2 seconds.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class L7WeatherChange : public engine::Component {
public:
    // Storm time: rises by half the frame time while not paused, so 1 unit is 2 seconds.
    float m_fTime = 0.f;
    float m_fFadeInStartTime = 0.f;
    float m_fWaitTime = 0.f;
    float m_fFadeOutStartTime = 0.f;
    // The values last set.
    float m_fLightMainIntensity = 0.f;
    float m_fLightRimIntensity = 0.f;
    float m_fFogDensity = 0.f;
    bool m_bFadeInFinished = false;
    bool m_bPlayerStartsWait = false;
    bool m_bFadeOutStarted = false;
    bool m_bTuiIsFlyingDown = false;
    bool paused = false;

    // Hope's talk is over: the storm clock runs on, the player held in place.
    void UnPause();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Darken();
    void CallHope();
    void Brighten();
    void SetSky(float main, float rim, float fogDensity);
    void FinishStorm();
    engine::Ref<engine::GameObject> m_rain;
};
