/*
 * Plays named clips on an object by keeping one state for each clip, with its time, speed, weight
 * and fade. Play, CrossFade and Stop only set up these states; Advance then moves time and weights
 * by one frame's length and stops what has ended or faded out. While enabled, the component is
 * entered in AnimationSystem. Several states can be enabled at once, which is how a cross-fade
 * overlaps its clips.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"

namespace engine {

// Not limited to 1, because Advance does not wrap the time: a looping 2 s clip at 2.5 s gives
// 1.25. A clip without length gives 0 instead of dividing by zero.
float AnimationState::normalizedTime() const {
    return m_clip.length > 0.f ? m_time / m_clip.length : 0.f;
}

// The default clip starts only when no state is enabled. OnDisable leaves the states alone, so a
// clip that was running goes on from its old time.
void Animation::OnEnable() {
    AnimationSystem::Get().Add(*this);
    if (m_playAutomatically && !m_defaultClip.empty() && !isPlaying()) Play(m_defaultClip);
}

void Animation::OnDisable() {
    AnimationSystem::Get().Remove(*this);
}

void Animation::SetModel(std::string_view model) {
    for (const AnimationClip& clip : AnimationLibrary::ModelClips(model)) AddClip(clip);
}

// A known name gets the new clip and wrap mode in place: its time, weight and fade go on, and
// pointers to the state stay valid.
void Animation::AddClip(const AnimationClip& clip) {
    if (AnimationState* existing = Find(clip.name)) {
        existing->m_clip = clip;
        existing->m_wrapMode = clip.wrapMode;
        return;
    }
    // Held by unique_ptr so that a state keeps its address when the vector grows.
    m_states.push_back(std::make_unique<AnimationState>(clip, clip.wrapMode));
}

// Destroys the state, so a pointer from GetState for this name must not be used afterwards.
void Animation::RemoveClip(std::string_view name) {
    std::erase_if(m_states, [name](const auto& s) { return s->name() == name; });
}

AnimationState* Animation::Find(std::string_view name) const {
    for (const auto& s : m_states) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

AnimationState* Animation::Require(std::string_view name, const char* action) const {
    AnimationState* state = Find(name);
    if (!state) {
        Log::Warning("<Animation>: cannot " + std::string(action) + " '" + std::string(name) +
                     "': '" + this->name() + "' has no such clip");
    }
    return state;
}

AnimationState* Animation::GetState(std::string_view name) {
    return Find(name);
}

// The state's own mode wins, then the component's; if both are Default, the clip plays once.
WrapMode Animation::EffectiveWrap(const AnimationState& state) const {
    const WrapMode mode = state.m_wrapMode == WrapMode::Default ? m_wrapMode : state.m_wrapMode;
    return mode == WrapMode::Default ? WrapMode::Once : mode;
}

void Animation::StopState(AnimationState& state) {
    state.m_enabled = false;
    state.m_time = 0.f;
    state.m_weight = 0.f;
    state.m_fadeRate = 0.f;
}

// Does not touch the target's time: playing a clip that already runs lets it run on, while a
// stopped one starts at 0 because StopState reset it.
bool Animation::Play(std::string_view name) {
    AnimationState* target = Require(name, "play");
    if (!target) return false;
    for (const auto& s : m_states) {
        if (s.get() != target) StopState(*s);
    }
    target->m_enabled = true;
    target->m_weight = 1.f;
    target->m_fadeTarget = 1.f;
    target->m_fadeRate = 0.f;
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
    AnimationState* target = Require(name, "cross-fade to");
    if (!target) return;
    if (fadeLength <= 0.f) {
        Play(name);
        return;
    }
    // Weight per second: a fade of 0.5 s gives 2, so a frame of 0.1 s moves the weight by 0.2. The
    // target rises from its present weight, so one already at 0.5 arrives in half the time.
    const float rate = 1.f / fadeLength;
    for (const auto& s : m_states) {
        if (s.get() == target || !s->m_enabled) continue;
        s->m_fadeTarget = 0.f;
        s->m_fadeRate = rate;
    }
    target->m_enabled = true;
    target->m_fadeTarget = 1.f;
    target->m_fadeRate = rate;
}

void Animation::Stop() {
    for (const auto& s : m_states) StopState(*s);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = Require(name, "stop")) StopState(*state);
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = Find(name);
    return state && state->m_enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(m_states.begin(), m_states.end(),
                       [](const auto& s) { return s->m_enabled; });
}

void Animation::Advance(float dt) {
    for (const auto& s : m_states) {
        AnimationState& state = *s;
        if (!state.m_enabled) continue;
        state.m_time += dt * state.m_speed;
        if (state.m_fadeRate > 0.f) {
            const float step = state.m_fadeRate * dt;
            if (state.m_weight < state.m_fadeTarget) {
                state.m_weight = std::min(state.m_fadeTarget, state.m_weight + step);
            } else {
                state.m_weight = std::max(state.m_fadeTarget, state.m_weight - step);
            }
            // Float steps (0.1 s frames) land next to the target, not on it.
            if (std::fabs(state.m_weight - state.m_fadeTarget) < 1e-5f) {
                state.m_weight = state.m_fadeTarget;
                state.m_fadeRate = 0.f;
            }
            // A state that has faded out is stopped here, so its next start begins at time 0.
            if (state.m_fadeTarget == 0.f && state.m_weight == 0.f) {
                StopState(state);
                continue;
            }
        }
        // Other wrap modes never end here; their time just keeps growing.
        if (EffectiveWrap(state) == WrapMode::Once) {
            constexpr float kSlack = 1e-5f;  // summed frame times fall a hair short
            const bool pastEnd =
                state.m_speed > 0.f && state.m_time >= state.m_clip.length - kSlack;
            // Backward play ends at the start of the clip. A state still at time 0 with negative
            // speed therefore stops on its first frame, so set its time forward first. At speed 0
            // neither test holds and the pose is kept.
            const bool pastStart = state.m_speed < 0.f && state.m_time <= kSlack;
            if (pastEnd || pastStart) StopState(state);
        }
    }
}

}  // namespace engine
