#pragma once
// Plays a cutscene sequence on its object. It advances with the scaled frame
// time after Update while it plays.
//
// - Play() starts the sequence at initialTime (and, in the frame it starts,
//   evaluates it there before time moves on); on a paused player it goes on
//   from where it paused; on a playing one it does nothing. With playOnAwake
//   (the default) the player plays whenever it is enabled on an active object,
//   so activating its object starts it from initialTime.
// - At the sequence's end it evaluates its last frame and stops.
// - Stop(), the end, disabling the player or deactivating its object stop it:
//   its time goes back to initialTime and `stopped` is raised.
// - Every frame while it plays, each track's mixer processes the track's
//   clips and their weights (SequenceTracks.h). A track of a kind nobody has
//   registered logs an error when the player starts and is skipped.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MulticastEvent.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/sequence/SequenceTracks.h"

namespace engine {

enum class SequenceState { Stopped, Playing, Paused };

class SequencePlayer : public Component {
public:
    const std::shared_ptr<const Sequence>& sequence() const { return m_sequence; }
    // A new sequence stops the one playing.
    void SetSequence(std::shared_ptr<const Sequence> sequence);
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
    double initialTime() const { return m_initialTime; }
    void SetInitialTime(double seconds) { m_initialTime = seconds; }

    void Play();
    void Pause();
    void Stop();
    SequenceState state() const { return m_state; }
    double time() const { return m_time; }
    void SetTime(double seconds) { m_time = seconds; }
    // The sequence's duration; 0 without one.
    double duration() const;

    // The object a track acts on, by track name.
    void SetBinding(const std::string& trackName, GameObject* object);
    GameObject* GetBinding(std::string_view trackName) const;
    // Named references to scene objects that clips resolve when the sequence starts.
    void SetReferenceValue(const std::string& name, GameObject* object);
    GameObject* ResolveReference(std::string_view name) const;

    MulticastEvent<SequencePlayer&> stopped;

    // One frame; run by the sequence system.
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct LiveTrack {
        const SequenceTrack* track;
        std::unique_ptr<TrackMixer> mixer;
        std::vector<std::unique_ptr<ClipBehaviour>> behaviours;  // one per clip
    };
    void Build();
    void Evaluate();

    std::shared_ptr<const Sequence> m_sequence;
    bool m_playOnAwake = true;
    double m_initialTime = 0.0;
    double m_time = 0.0;
    SequenceState m_state = SequenceState::Stopped;
    bool m_justStarted = false;
    std::vector<LiveTrack> m_live;
    std::vector<LiveTrack> m_retired;
    bool m_evaluating = false;
    std::map<std::string, Ref<GameObject>, std::less<>> m_bindings;
    std::map<std::string, Ref<GameObject>, std::less<>> m_references;
};

}  // namespace engine
