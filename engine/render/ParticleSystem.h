#pragma once
// A particle system, simulated headlessly as a count of live particles: while
// it plays and emits, `rateOverTime` particles a second are born (up to
// `maxParticles`) and each lives `startLifetime` seconds. It advances with the
// scaled frame time after Update, while enabled on an active object.
//
// A looping system's time wraps at `duration`; a non-looping one stops
// emitting at `duration` and stops playing once its last particle has died.
// Switching emission off stops new particles only; the system still plays.
// Stop lets the live particles run out (or clears them, when told to).
// With withChildren, Play, Stop, Pause and Clear reach the particle systems of
// the children too, and IsAlive asks them as well.

#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.f;
        bool loop = true;
        float startLifetime = 5.f;
        int maxParticles = 1000;
        bool playOnAwake = true;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.f;
    };

    MainModule& main() { return m_main; }
    const MainModule& main() const { return m_main; }
    EmissionModule& emission() { return m_emission; }
    const EmissionModule& emission() const { return m_emission; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);

    bool isPlaying() const { return m_state == State::Playing; }
    bool isPaused() const { return m_state == State::Paused; }
    bool isStopped() const { return m_state == State::Stopped; }
    // Playing, emission on, and within the duration (or looping).
    bool isEmitting() const;
    // Still emitting or holding live particles.
    bool IsAlive(bool withChildren = true) const;
    // Seconds since Play, wrapped at the duration while looping.
    float time() const { return m_time; }
    int particleCount() const { return static_cast<int>(m_ages.size()); }

    // One step of the simulation; run by the render system.
    void Simulate(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    std::vector<ParticleSystem*> Family(bool withChildren) const;

    MainModule m_main;
    EmissionModule m_emission;
    State m_state = State::Stopped;
    float m_time = 0.f;
    float m_toEmit = 0.f;
    std::vector<float> m_ages;
};

}  // namespace engine
