/*
 * Simulates particles as a list of ages, one float for each live particle. Enabling registers the
 * system with RenderSystem, which calls Simulate once a frame; Play, Stop and Pause only switch
 * the state that Simulate acts on. m_time is the position within the duration, and m_toEmit
 * carries the fraction of a particle still owed between steps.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void ParticleSystem::OnEnable() {
    RenderSystem::Get().Add(*this);
    // Starts this system alone, since each child has its own OnEnable and its own playOnAwake.
    if (m_main.playOnAwake && !isPlaying()) Play(false);
}

void ParticleSystem::OnDisable() {
    RenderSystem::Get().Remove(*this);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(false);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) {
        // Only a start from Stopped rewinds the clock; resuming from Paused continues where it
        // was. Particles still alive are kept either way.
        if (p->m_state == State::Stopped) {
            p->m_time = 0.f;
            p->m_toEmit = 0.f;
        }
        p->m_state = State::Playing;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* p : Family(withChildren)) {
        p->m_state = State::Stopped;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) p->m_ages.clear();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) {
        // A stopped system stays stopped, as Paused would make IsAlive expect more particles from
        // it.
        if (p->m_state == State::Playing) p->m_state = State::Paused;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) p->m_ages.clear();
}

bool ParticleSystem::isEmitting() const {
    return m_state == State::Playing && m_emission.enabled &&
           (m_main.loop || m_time < m_main.duration);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const ParticleSystem* p : Family(withChildren)) {
        // A paused system counts too, since it can resume.
        const bool willEmit =
            p->m_state != State::Stopped && (p->m_main.loop || p->m_time < p->m_main.duration);
        if (!p->m_ages.empty() || willEmit) return true;
    }
    return false;
}

void ParticleSystem::Simulate(float dt) {
    if (m_state == State::Paused || dt <= 0.f) return;
    // Ageing comes before birth, so particles born in this step start at age 0. Stopped systems
    // also get this far, which lets their remaining particles run out.
    for (float& age : m_ages) age += dt;
    const float lifetime = m_main.startLifetime;
    std::erase_if(m_ages, [lifetime](float age) { return age >= lifetime - 1e-4f; });
    if (m_state != State::Playing) return;

    // Float steps (0.1 s is not exact) must not lose a particle now and then.
    constexpr float kSlack = 1e-4f;
    // The last step of a non-looping system emits only for the time left: with duration 5, time
    // 4.9 and a step of 0.25, that is 0.1 s.
    const float emittingFor = m_main.loop ? dt : std::clamp(m_main.duration - m_time, 0.f, dt);
    if (m_emission.enabled && m_emission.rateOverTime > 0.f) {
        // At 10 a second and steps of 0.25 s, the first step owes 2.5, bears 2 and carries 0.5;
        // the next owes 3 and bears 3.
        m_toEmit += m_emission.rateOverTime * emittingFor;
        const int born = static_cast<int>(std::floor(m_toEmit + kSlack));
        m_toEmit = std::max(0.f, m_toEmit - static_cast<float>(born));
        // Births beyond the limit are dropped, not owed. The floor of 0 covers a limit lowered
        // below the live count.
        const int room = std::max(0, m_main.maxParticles - particleCount());
        m_ages.insert(m_ages.end(), static_cast<std::size_t>(std::min(born, room)), 0.f);
    }
    m_time += dt;
    if (m_main.loop) {
        if (m_main.duration > 0.f) {
            // The slack makes a time just short of the end wrap too: 4.99995 of 5 becomes 0. It is
            // taken off again so that other times do not drift.
            m_time = std::fmod(m_time + kSlack, m_main.duration);
            m_time = std::max(0.f, m_time - kSlack);
        }
    } else if (m_time >= m_main.duration - kSlack) {
        m_time = m_main.duration;
        // Until the last particle dies the system stays Playing, though it no longer emits.
        if (m_ages.empty()) m_state = State::Stopped;
    }
}

}  // namespace engine
