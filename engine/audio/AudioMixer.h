#pragma once
// A mixer and its named snapshots. Content defines mixers at start-up; each
// engine has its own live copy, which starts at its first snapshot.
// TransitionTo moves toward a snapshot over a time (real time, at the end of
// each frame); a new transition replaces the one under way.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer {
public:
    AudioMixer(std::string name, std::vector<std::string> snapshots);

    // Process-wide definition; the first snapshot is where a mixer starts.
    static void Define(const std::string& name, std::vector<std::string> snapshots);
    // This engine's mixer of that name, or null when none is defined.
    static AudioMixer* Find(std::string_view name);

    const std::string& name() const { return m_name; }
    bool HasSnapshot(std::string_view snapshot) const;
    // An unknown snapshot logs a warning and changes nothing.
    void TransitionTo(std::string_view snapshot, float seconds);

    // The snapshot transitioned to last (reached or on the way).
    const std::string& snapshot() const { return m_target; }
    // The snapshot transitioned to before it.
    const std::string& previousSnapshot() const { return m_from; }
    // 0..1 of the way to snapshot().
    float transitionProgress() const { return m_progress; }

    void Advance(float deltaTime);

private:
    std::string m_name;
    std::vector<std::string> m_snapshots;
    std::string m_from, m_target;
    float m_progress = 1.f;
    float m_duration = 0.f;
};

}  // namespace engine
