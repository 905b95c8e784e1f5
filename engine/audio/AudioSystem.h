#pragma once
// The audio area's module: advances the playing sources and the mixers with
// the unscaled frame time at the end of each frame, and keeps the record of
// what was played and stopped (the newest 4096 entries).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioMixer;
class AudioSource;

struct AudioEvent {
    enum class Kind { Play, PlayOneShot, Stop, Pause, UnPause, End, Snapshot };
    Kind kind;
    std::string object;  // the source's object, or the mixer
    std::string clip;    // the clip or the snapshot; "" for none
    float volume = 0.f;  // the source's volume (times the one-shot's scale)
    std::uint64_t frame = 0;
};

class AudioSystem : public EngineModule {
public:
    static AudioSystem& Get();

    void OnFrameEnd() override;

    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    AudioMixer* Mixer(std::string_view name);

    void Record(AudioEvent::Kind kind, std::string object, std::string clip, float volume);
    const std::vector<AudioEvent>& events() const { return m_events; }
    void ClearEvents() { m_events.clear(); }

private:
    std::vector<Ref<AudioSource>> m_sources;
    std::map<std::string, std::unique_ptr<AudioMixer>, std::less<>> m_mixers;
    std::vector<AudioEvent> m_events;
};

}  // namespace engine
