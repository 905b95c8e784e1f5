/*
 * Holds mixer definitions process-wide and builds live mixers from them on demand. A lookup by
 * name goes through the audio system, which copies the definition the first time it is asked. From
 * then on TransitionTo sets the target and Advance moves the progress toward 1.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <map>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::map<std::string, std::vector<std::string>, std::less<>>& Definitions() {
    static std::map<std::string, std::vector<std::string>, std::less<>> mixers;
    return mixers;
}
}  // namespace

AudioMixer::AudioMixer(std::string name, std::vector<std::string> snapshots)
    : m_name(std::move(name)), m_snapshots(std::move(snapshots)) {
    if (!m_snapshots.empty()) m_from = m_target = m_snapshots.front();
}

void AudioMixer::Define(const std::string& name, std::vector<std::string> snapshots) {
    Definitions()[name] = std::move(snapshots);
}

AudioMixer* AudioMixer::Find(std::string_view name) {
    return AudioSystem::Get().Mixer(name);
}

bool AudioMixer::HasSnapshot(std::string_view snapshot) const {
    return std::find(m_snapshots.begin(), m_snapshots.end(), snapshot) != m_snapshots.end();
}

void AudioMixer::TransitionTo(std::string_view snapshot, float seconds) {
    if (!HasSnapshot(snapshot)) {
        Log::Warning("<AudioMixer>: '" + m_name + "' has no snapshot '" + std::string(snapshot) +
                     "'");
        return;
    }
    // Takes the last target even if it was not reached: going from A to B, then to C midway,
    // leaves B as the previous snapshot.
    m_from = m_target;
    m_target = std::string(snapshot);
    m_duration = std::max(seconds, 0.f);
    // Zero or negative seconds finish at once, and progress 1 makes Advance return before it would
    // divide by a zero duration.
    m_progress = m_duration > 0.f ? 0.f : 1.f;
    AudioSystem::Get().Record(AudioEvent::Kind::Snapshot, m_name, m_target, 0.f);
}

void AudioMixer::Advance(float dt) {
    if (m_progress >= 1.f) return;
    m_progress = std::min(1.f, m_progress + dt / m_duration);
}

// Defined here because Definitions() is local to this file. A mixer already made keeps its
// snapshot list when Define is called again.
AudioMixer* AudioSystem::Mixer(std::string_view name) {
    auto it = m_mixers.find(name);
    if (it != m_mixers.end()) return it->second.get();
    auto definition = Definitions().find(name);
    if (definition == Definitions().end()) return nullptr;
    auto mixer = std::make_unique<AudioMixer>(definition->first, definition->second);
    AudioMixer* raw = mixer.get();
    m_mixers.emplace(definition->first, std::move(mixer));
    return raw;
}

}  // namespace engine
