/*
 * Runs the storm on its own clock, m_fTime, which advances half a unit a second and stands still
 * while paused. Update checks the phases in order on every frame: Darken, CallHope, the opening of
 * Hope's talk when she has landed, the wait, then Brighten, which ends in FinishStorm. Flags make
 * the single steps happen once. The clock stops when the talk opens, so UnPause has to be called
 * after it or the sky stays dark.
 */
#include "game/levels/level7/L7WeatherChange.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathHelpers.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "game/conversation/TalkScenes.h"
#include "game/levels/level7/Level7Steps.h"
#include "game/state/Global.h"
#include "game/world/HopeTalk.h"
#include "game/world/PlayerMovement.h"
#include "game/world/WorldLookup.h"

ENGINE_REGISTER_COMPONENT(L7WeatherChange);

namespace {

constexpr const char* kTag = "L7WeatherChange";
constexpr const char* kRain = "Rain Level7";
constexpr float kClockRate = 0.5f;
// Storm units from the start until the sky may clear: 18 seconds of running clock.
constexpr float kStormUnits = 9.f;
constexpr float kLightMain = 0.7f;
constexpr float kLightRim = 0.3f;
constexpr float kClearFog = 0.1f;
// The storm's fog is the thinner one: density falls from 0.1 to 0.01 as the sky darkens, passing
// 0.055 halfway, while the colour turns dark.
constexpr float kStormFog = 0.01f;
const engine::Color kStormFogColour{0.14f, 0.13f, 0.2f, 1.f};
const engine::Color kClearFogColour{0.235f, 0.168f, 0.56f, 1.f};

void SetLight(const char* name, float intensity) {
    if (auto* light = engine::FindOnObject<engine::Light>(name)) light->SetIntensity(intensity);
}

}  // namespace

void L7WeatherChange::OnEnable() {
    // Both times are taken from the running clock, so the wait counts from the enabling and
    // includes the darkening.
    m_fFadeInStartTime = m_fWaitTime = m_fTime;
    if (!m_rain) m_rain = world::FindObjectAnyState(kRain);
    if (auto* storm = GetComponent<engine::AudioSource>()) storm->SetEnabled(true);
}

// The storm outlasts the talk, so the player is held again here until FinishStorm lets go.
void L7WeatherChange::UnPause() {
    paused = false;
    world::SetPlayerMovement(false, "L7WeatherChange_Update4");
}

void L7WeatherChange::Update() {
    if (!paused) m_fTime += engine::Time::deltaTime() * kClockRate;
    // The darkening waits for the walk to the dweller's fire to end.
    if (m_fTime - m_fFadeInStartTime < 1.f && !level7::PlayerWalking()) Darken();
    if (m_fTime - m_fFadeInStartTime >= 1.f && !m_bFadeInFinished) CallHope();
    // HopeFlying is also false when there is no Hope, so the talk opens then too instead of
    // waiting for a landing.
    if (m_bTuiIsFlyingDown && !level7::HopeFlying()) {
        level7::StartHopeTalk({.tuiScene = "L7HopeScene3"}, kTag);
        m_bTuiIsFlyingDown = false;
        paused = true;
    }
    TalkScenes* runner = engine::FindOnObject<TalkScenes>("GUI");
    const bool talking = runner && runner->IsEnabled();
    // If Hope lands at 3 units, the clock stops there and needs a little over 6 more, about 12
    // seconds, after UnPause. A talk still on screen by then delays the clearing further.
    if (!talking && m_bPlayerStartsWait && m_fTime - m_fWaitTime > kStormUnits) {
        m_fFadeOutStartTime = m_fTime;
        // Clearing this keeps the start time fixed; set anew each frame, it would hold Brighten at
        // t = 0.
        m_bPlayerStartsWait = false;
        m_bFadeOutStarted = true;
        if (PlayerMovement* movement = world::PlayerController()) movement->SetAfterTheStrom(true);
    }
    if (m_bFadeOutStarted) Brighten();
}

void L7WeatherChange::SetSky(float main, float rim, float fogDensity) {
    m_fLightMainIntensity = main;
    m_fLightRimIntensity = rim;
    m_fFogDensity = fogDensity;
    SetLight("Light Main", main);
    SetLight("Light Rim", rim);
    engine::RenderSettings::SetFogDensity(fogDensity);
}

// Called every frame of the first unit, so the rain is told to play and the player is held
// repeatedly. Lights and density are blended, but the fog colour changes at once.
void L7WeatherChange::Darken() {
    const float t = engine::math::Clamp01(m_fTime - m_fFadeInStartTime);
    SetSky(engine::math::Lerp(kLightMain, 0.f, t), engine::math::Lerp(kLightRim, 0.f, t),
           engine::math::Lerp(kClearFog, kStormFog, t));
    engine::RenderSettings::SetFogColor(kStormFogColour);
    if (auto* rain = m_rain ? m_rain->GetComponent<engine::ParticleSystem>() : nullptr) rain->Play();
    world::SetPlayerMovement(false, "L7WeatherChange_Update");
}

// m_bFadeInFinished is set first and limits this to one call. The flight is ordered before
// m_bTuiIsFlyingDown is raised, since Update looks for the landing later in the same frame.
void L7WeatherChange::CallHope() {
    m_bFadeInFinished = true;
    m_bPlayerStartsWait = true;
    level7::HopeFlyTo("37047", kTag);
    if (HopeTalk* hope = level7::Hope(kTag)) {
        if (engine::GameObject* player = Global::GetPlayer())
            world::FaceLevel(*hope->gameObject(), player->transform()->position());
    }
    world::SetPlayerMovement(false, "L7WeatherChange_Update2");
    m_bTuiIsFlyingDown = true;
}

void L7WeatherChange::Brighten() {
    const float t = engine::math::Clamp01(m_fTime - m_fFadeOutStartTime);
    SetSky(engine::math::Lerp(0.f, kLightMain, t), engine::math::Lerp(0.f, kLightRim, t),
           engine::math::Lerp(kStormFog, kClearFog, t));
    engine::RenderSettings::SetFogColor(kClearFogColour);
    if (t >= 1.f) FinishStorm();
}

void L7WeatherChange::FinishStorm() {
    // The canyon keeps the thin fog of the storm once the sky has cleared.
    m_fFogDensity = kStormFog;
    engine::RenderSettings::SetFogDensity(kStormFog);
    if (engine::GameObject* rain = m_rain.Get()) {
        if (auto* particles = rain->GetComponent<engine::ParticleSystem>()) particles->Pause();
        rain->SetActive(false);
    }
    world::SetPlayerMovement(true, "L7WeatherChange_Update3");
    level7::ReleaseCameraBehindPlayer();
    if (auto* storm = GetComponent<engine::AudioSource>()) storm->SetEnabled(false);
    SetEnabled(false);
}
