#pragma once
// Track kinds: the game registers each kind of track by name with the maker
// of its mixer. While a sequence plays, every frame, each track's mixer gets
// all of the track's clips with their weights at that frame (0 for a clip
// the time is not in) and the object bound to the track.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ClipBehaviour;
class GameObject;
class SequenceClip;
class SequencePlayer;

struct ClipInput {
    const SequenceClip* clip = nullptr;
    ClipBehaviour* behaviour = nullptr;  // the clip's behaviour, or null
    float weight = 0.f;
};

class TrackMixer {
public:
    virtual ~TrackMixer() = default;
    // `bound` is null when nothing is bound to the track or it is gone.
    virtual void ProcessFrame(const std::vector<ClipInput>& inputs, GameObject* bound) = 0;
};

class SequenceTracks {
public:
    using MixerMaker = std::function<std::unique_ptr<TrackMixer>(SequencePlayer& owner)>;

    // Process-wide; a kind registered again replaces the earlier maker.
    static void RegisterKind(const std::string& kind, MixerMaker maker);
    static bool HasKind(std::string_view kind);
    // Null for an unknown kind.
    static std::unique_ptr<TrackMixer> MakeMixer(std::string_view kind, SequencePlayer& owner);
};

}  // namespace engine
