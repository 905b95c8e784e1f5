/*
 * Tracks playback as plain state: a main clip with a position, and a list of one-shots with the
 * seconds each has left. Play, Stop and Pause change that state at once and record an event;
 * Advance then moves it on by one step per frame. The pause flag covers the clip and the one-shots
 * together, so one Pause holds both, and Play or UnPause releases both.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::string ClipName(const std::shared_ptr<AudioClip>& clip) {
    return clip ? clip->name() : std::string();
}
}  // namespace

void AudioSource::OnEnable() {
    AudioSystem::Get().Add(*this);
    if (m_playOnAwake && m_clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::Get().Remove(*this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == m_clip) return;
    // Stops before the swap so that the event names the old clip.
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.f, 1.f);
}
void AudioSource::SetPitch(float pitch) {
    m_pitch = std::clamp(pitch, 0.f, 3.f);
}
void AudioSource::SetSpatialBlend(float blend) {
    m_spatialBlend = std::clamp(blend, 0.f, 1.f);
}

void AudioSource::SetTime(float seconds) {
    const float length = m_clip ? m_clip->length() : 0.f;
    m_time = std::clamp(seconds, 0.f, length);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("<AudioSource>: cannot play the disabled source of '" + name() + "'");
        return;
    }
    m_time = 0.f;
    m_paused = false;
    // Without a clip nothing plays, yet the event is still recorded, with an empty clip name.
    m_playing = m_clip != nullptr;
    AudioSystem::Get().Record(AudioEvent::Kind::Play, name(), ClipName(m_clip), m_volume);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Log::Warning("<AudioSource>: cannot play the disabled source of '" + name() + "'");
        return;
    }
    AudioSystem::Get().Record(AudioEvent::Kind::PlayOneShot, name(), ClipName(clip),
                              m_volume * volumeScale);
    if (!clip) return;
    // Read before the push: the braces evaluate left to right, so clip would already be moved from
    // and null.
    const float length = clip->length();
    m_oneShots.push_back({std::move(clip), length});
}

void AudioSource::Stop() {
    // Taken before the reset below; the time test catches a clip that ended and still reads its
    // full length.
    const bool changes = m_playing || m_paused || !m_oneShots.empty() || m_time != 0.f;
    m_playing = false;
    m_paused = false;
    m_time = 0.f;
    m_oneShots.clear();
    if (changes)
        AudioSystem::Get().Record(AudioEvent::Kind::Stop, name(), ClipName(m_clip), m_volume);
}

void AudioSource::Pause() {
    if (m_paused || !isPlaying()) return;
    m_paused = true;
    AudioSystem::Get().Record(AudioEvent::Kind::Pause, name(), ClipName(m_clip), m_volume);
}

void AudioSource::UnPause() {
    if (!m_paused) return;
    m_paused = false;
    AudioSystem::Get().Record(AudioEvent::Kind::UnPause, name(), ClipName(m_clip), m_volume);
}

bool AudioSource::isPlaying() const {
    return !m_paused && (m_playing || !m_oneShots.empty());
}

void AudioSource::Advance(float dt) {
    if (m_paused) return;
    // At pitch 2, a frame of 0.1 seconds uses up 0.2 seconds of the clip and of each one-shot.
    const float step = dt * m_pitch;
    for (OneShot& shot : m_oneShots) shot.left -= step;
    std::erase_if(m_oneShots, [](const OneShot& s) { return s.left <= 0.f; });
    if (!m_playing || !m_clip) return;
    m_time += step;
    const float length = m_clip->length();
    if (m_time < length - 1e-5f) return;  // summed frame times fall a hair short
    // Keeps the overshoot: 2.1 seconds into a 2 second loop goes on from 0.1. A looping clip
    // without length ends below instead, since fmod by 0 gives NaN.
    if (m_loop && length > 0.f) {
        m_time = std::fmod(m_time, length);
        return;
    }
    m_time = length;
    m_playing = false;
    AudioSystem::Get().Record(AudioEvent::Kind::End, name(), m_clip->name(), m_volume);
}

}  // namespace engine
