/*
 * Steps the registered sources and then the mixers once per frame, and logs playback events
 * stamped with the frame count. The source list holds references that can become empty, so the
 * frame step checks each one before use.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr std::size_t kKeptEvents = 4096;
}

AudioSystem& AudioSystem::Get() {
    return Engine::Current().GetModule<AudioSystem>();
}

void AudioSystem::Add(AudioSource& source) {
    for (const auto& r : m_sources) {
        if (r.Get() == &source) return;
    }
    m_sources.emplace_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    std::erase_if(m_sources, [&source](const Ref<AudioSource>& r) {
        return r.Get() == &source || r.IsEmpty();
    });
}

void AudioSystem::Record(AudioEvent::Kind kind, std::string object, std::string clip,
                         float volume) {
    // Dropping a quarter at once keeps the front erase rare: at 4096 entries the oldest 1024 go,
    // and the new event becomes number 3073.
    if (m_events.size() >= kKeptEvents)
        m_events.erase(m_events.begin(), m_events.begin() + kKeptEvents / 4);
    m_events.push_back({kind, std::move(object), std::move(clip), volume, Time::frameCount()});
}

void AudioSystem::OnFrameEnd() {
    const float dt = Time::unscaledDeltaTime();
    // Iterating over a separate list lets m_sources change during Advance without disturbing the
    // loop.
    std::vector<AudioSource*> live;
    for (const auto& r : m_sources) {
        if (AudioSource* s = r.Get(); s && s->isActiveAndEnabled()) live.push_back(s);
    }
    for (AudioSource* s : live) s->Advance(dt);
    for (auto& [name, mixer] : m_mixers) mixer->Advance(dt);
}

}  // namespace engine
