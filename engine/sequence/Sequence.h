#pragma once
// A cutscene sequence as content: named tracks of clips on one time line.
// Each track has a kind that the game registers (SequenceTracks.h) and holds
// clips of that kind; a clip has a start, a duration and ease-in and ease-out
// times that shape its weight. Sequences are shared assets; a SequencePlayer
// on a scene object plays one.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SequencePlayer;

// What a clip becomes while its sequence plays: the settings a track's mixer
// acts on. Game clip kinds derive their own.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;
};

class SequenceClip {
public:
    virtual ~SequenceClip() = default;

    double start = 0.0;
    double duration = 1.0;
    double easeIn = 0.0;
    double easeOut = 0.0;

    double end() const { return start + duration; }
    // 0 outside the clip; inside, rising linearly from 0 to 1 over the ease-in,
    // falling to 0 over the ease-out, 1 between. Both ends count as inside.
    float WeightAt(double time) const;

    // Makes the clip's behaviour when a player starts the sequence. A clip
    // that refers to scene objects resolves them here through the player
    // (SequencePlayer::ResolveReference). The default has none.
    virtual std::unique_ptr<ClipBehaviour> CreateBehaviour(SequencePlayer& player) const;
};

class SequenceTrack {
public:
    SequenceTrack(std::string name, std::string kind)
        : m_name(std::move(name)), m_kind(std::move(kind)) {}

    const std::string& name() const { return m_name; }
    const std::string& kind() const { return m_kind; }
    const std::vector<std::shared_ptr<const SequenceClip>>& clips() const { return m_clips; }
    void AddClip(std::shared_ptr<const SequenceClip> clip) { m_clips.push_back(std::move(clip)); }

private:
    std::string m_name, m_kind;
    std::vector<std::shared_ptr<const SequenceClip>> m_clips;
};

class Sequence {
public:
    explicit Sequence(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    // Track names are unique within a sequence; players bind objects by them.
    SequenceTrack& AddTrack(std::string name, std::string kind);
    int trackCount() const { return static_cast<int>(m_tracks.size()); }
    const SequenceTrack& track(int index) const {
        return *m_tracks[static_cast<std::size_t>(index)];
    }
    // The end of its last clip.
    double duration() const;

private:
    std::string m_name;
    std::vector<std::unique_ptr<SequenceTrack>> m_tracks;
};

}  // namespace engine
