#pragma once
// Clip-based animation of one object: clips played and cross-faded by name.
// Its states advance with the scaled frame time after Update, while the
// component is enabled on an active object.
//
// Rules:
// - Play(name) stops every other clip (rewinding it) and plays this one from
//   its current time, at full weight. Playing a clip that is already playing
//   does not restart it; to restart, set its time first.
// - CrossFade(name, t) plays the clip and fades its weight to 1 over t
//   seconds while the others fade to 0; a clip fading out still plays until
//   its weight reaches 0.
// - IsPlaying(name) is true from the Play call on, in the same frame; false
//   for a clip the object does not have.
// - A clip that wraps Once stops at its end (speed > 0) or at its start
//   (speed < 0) and is rewound to 0; a speed of 0 holds it forever. Other
//   wrap modes run on; their time keeps growing past the length.
// - Stop() stops and rewinds every clip; an unknown name logs a warning.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class AnimationState {
public:
    const std::string& name() const { return m_clip.name; }
    float time() const { return m_time; }
    void SetTime(float seconds) { m_time = seconds; }
    float speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    float length() const { return m_clip.length; }
    // time / length; 0 for a clip without length.
    float normalizedTime() const;
    void SetNormalizedTime(float t) { m_time = t * m_clip.length; }
    // Default follows the Animation's wrap mode.
    WrapMode wrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) { m_wrapMode = mode; }
    bool enabled() const { return m_enabled; }
    float weight() const { return m_weight; }

    explicit AnimationState(AnimationClip clip, WrapMode wrapMode)
        : m_clip(std::move(clip)), m_wrapMode(wrapMode) {}

private:
    friend class Animation;

    AnimationClip m_clip;
    WrapMode m_wrapMode;
    float m_time = 0.f;
    float m_speed = 1.f;
    float m_weight = 0.f;
    bool m_enabled = false;
    float m_fadeTarget = 1.f;
    float m_fadeRate = 0.f;  // weight per second; 0: no fade
};

class Animation : public Component {
public:
    // Adds every clip registered for the model.
    void SetModel(std::string_view model);
    // Adds a clip, replacing one of the same name.
    void AddClip(const AnimationClip& clip);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(m_states.size()); }

    // The clip Play() plays and that plays when the component is enabled
    // (with playAutomatically).
    const std::string& clip() const { return m_defaultClip; }
    void SetClip(std::string name) { m_defaultClip = std::move(name); }
    bool playAutomatically() const { return m_playAutomatically; }
    void SetPlayAutomatically(bool play) { m_playAutomatically = play; }
    WrapMode wrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) { m_wrapMode = mode; }

    // Returns false (and logs a warning) for a clip the object does not have.
    bool Play(std::string_view name);
    bool Play() { return Play(m_defaultClip); }
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    // The clip's state, or null for a clip the object does not have.
    AnimationState* GetState(std::string_view name);
    AnimationState* operator[](std::string_view name) { return GetState(name); }

    // One frame of time; run by the animation system.
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AnimationState* Find(std::string_view name) const;
    AnimationState* Require(std::string_view name, const char* action) const;
    WrapMode EffectiveWrap(const AnimationState& state) const;
    static void StopState(AnimationState& state);

    std::vector<std::unique_ptr<AnimationState>> m_states;
    std::string m_defaultClip;
    bool m_playAutomatically = true;
    WrapMode m_wrapMode = WrapMode::Once;
};

}  // namespace engine
