#pragma once
// A sound source on an object, headless: its settings are kept for whoever
// reads them, and its playback is a position that runs with the real
// (unscaled) frame time times the pitch, at the end of each frame.
//
// Rules:
// - Play() starts the clip from position 0, also when it was playing.
// - A clip that is not looping and reaches its end stops; its position then
//   reads as the clip's length until the next Play or Stop.
// - Stop() stops the clip and the one-shots and puts the position back to 0.
// - PlayOneShot plays a clip over whatever plays, leaving clip() and time()
//   alone; isPlaying() is true while the clip or any one-shot plays.
// - Pause() holds the position; UnPause() goes on from it.
// - Giving a playing source another clip stops it.
// - A source that is disabled, or whose object is inactive, cannot play (a
//   warning is logged); disabling it stops it, and enabling it plays its clip
//   when playOnAwake is set (the default).
// - The audio system records (AudioSystem::events()) every Play and
//   PlayOneShot, every clip that ends, and every Stop, Pause and UnPause that
//   changed something (a Stop of a silent source at position 0 is not).

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return m_volume; }
    void SetVolume(float volume);  // clamped to 0..1
    float pitch() const { return m_pitch; }
    void SetPitch(float pitch);  // clamped to 0..3; 0 holds the position
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float spatialBlend() const { return m_spatialBlend; }  // 0: flat, 1: fully positional
    void SetSpatialBlend(float blend);
    float minDistance() const { return m_minDistance; }
    void SetMinDistance(float distance) { m_minDistance = distance; }
    float dopplerLevel() const { return m_dopplerLevel; }
    void SetDopplerLevel(float level) { m_dopplerLevel = level; }
    bool mute() const { return m_mute; }
    void SetMute(bool mute) { m_mute = mute; }
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.f);
    void Stop();
    void Pause();
    void UnPause();

    bool isPlaying() const;
    bool isPaused() const { return m_paused; }
    // Seconds into the clip.
    float time() const { return m_time; }
    void SetTime(float seconds);

    // One frame of playback; run by the audio system.
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float left;
    };

    std::shared_ptr<AudioClip> m_clip;
    float m_volume = 1.f;
    float m_pitch = 1.f;
    bool m_loop = false;
    float m_spatialBlend = 0.f;
    float m_minDistance = 1.f;
    float m_dopplerLevel = 1.f;
    bool m_mute = false;
    bool m_playOnAwake = true;

    bool m_playing = false;
    bool m_paused = false;
    float m_time = 0.f;
    std::vector<OneShot> m_oneShots;
};

}  // namespace engine
