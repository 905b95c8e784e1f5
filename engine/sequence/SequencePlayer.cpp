/*
 * Drives one sequence through the stopped, playing and paused states. Enabling registers the
 * player with the SequenceSystem, whose per-frame call to Advance moves the time, evaluates the
 * tracks and stops at the end. Play from the stopped state builds a live graph of mixers and clip
 * behaviours, and Stop takes it down. Mixers may call back into the player while it evaluates, so
 * the graph and the sequence are kept alive until that pass is over.
 */
#include "engine/sequence/SequencePlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sequence/SequenceSystem.h"

namespace engine {

void SequencePlayer::OnEnable() {
    SequenceSystem::Get().Add(*this);
    if (m_playOnAwake && m_sequence) Play();
}

void SequencePlayer::OnDisable() {
    Stop();
    SequenceSystem::Get().Remove(*this);
}

void SequencePlayer::SetSequence(std::shared_ptr<const Sequence> sequence) {
    if (sequence == m_sequence) return;
    // The live tracks hold raw pointers into the old sequence, so the graph goes before this
    // reference to it is dropped.
    Stop();
    m_sequence = std::move(sequence);
}

double SequencePlayer::duration() const {
    return m_sequence ? m_sequence->duration() : 0.0;
}

void SequencePlayer::SetBinding(const std::string& trackName, GameObject* object) {
    m_bindings[trackName] = object;
}

GameObject* SequencePlayer::GetBinding(std::string_view trackName) const {
    auto it = m_bindings.find(trackName);
    return it == m_bindings.end() ? nullptr : it->second.Get();
}

void SequencePlayer::SetReferenceValue(const std::string& name, GameObject* object) {
    m_references[name] = object;
}

GameObject* SequencePlayer::ResolveReference(std::string_view name) const {
    auto it = m_references.find(name);
    return it == m_references.end() ? nullptr : it->second.Get();
}

void SequencePlayer::Play() {
    if (!m_sequence) {
        Log::Warning("<SequencePlayer>: '" + name() + "' has no sequence to play");
        return;
    }
    if (m_state == SequenceState::Playing) return;
    // Resuming skips Build, so mixers and behaviours keep whatever state they had at the pause.
    if (m_state == SequenceState::Paused) {
        m_state = SequenceState::Playing;
        return;
    }
    Build();
    m_time = m_initialTime;
    m_justStarted = true;
    m_state = SequenceState::Playing;
}

void SequencePlayer::Pause() {
    if (m_state == SequenceState::Playing) m_state = SequenceState::Paused;
}

void SequencePlayer::Stop() {
    if (m_state == SequenceState::Stopped) return;
    m_state = SequenceState::Stopped;
    // A mixer that stops its own player is still running: keep the graph
    // until the evaluation has unwound.
    if (m_evaluating) {
        for (auto& live : m_live) m_retired.push_back(std::move(live));
    }
    m_live.clear();
    // State, graph and time are all reset before the event, so a listener sees a stopped player at
    // initialTime and may call Play() again.
    m_time = m_initialTime;
    stopped.Invoke(*this);
}

void SequencePlayer::Build() {
    m_live.clear();
    for (int i = 0; i < m_sequence->trackCount(); ++i) {
        const SequenceTrack& track = m_sequence->track(i);
        auto mixer = SequenceTracks::MakeMixer(track.kind(), *this);
        if (!mixer) {
            Log::Error("<SequencePlayer>: track '" + track.name() + "' of '" + m_sequence->name() +
                       "' is of the unknown kind '" + track.kind() + "'");
            // Skipped tracks leave no gap, so an index into m_live need not match the track's
            // index in the sequence.
            continue;
        }
        LiveTrack live{&track, std::move(mixer), {}};
        // Null behaviours are stored too, which keeps behaviours[c] lined up with clips[c] in
        // Evaluate.
        for (const auto& clip : track.clips())
            live.behaviours.push_back(clip->CreateBehaviour(*this));
        m_live.push_back(std::move(live));
    }
}

void SequencePlayer::Evaluate() {
    // Held: a mixer may swap the sequence or stop the player.
    const std::shared_ptr<const Sequence> keep = m_sequence;
    m_evaluating = true;
    // The state is tested before each track, so once a mixer pauses or stops the player the
    // remaining tracks are not processed in this frame.
    for (std::size_t t = 0; t < m_live.size() && m_state == SequenceState::Playing; ++t) {
        LiveTrack& live = m_live[t];
        std::vector<ClipInput> inputs;
        const auto& clips = live.track->clips();
        inputs.reserve(clips.size());
        for (std::size_t c = 0; c < clips.size(); ++c) {
            inputs.push_back(
                {clips[c].get(), live.behaviours[c].get(), clips[c]->WeightAt(m_time)});
        }
        GameObject* bound = GetBinding(live.track->name());
        TrackMixer* mixer = live.mixer.get();
        Engine::Current().Guard(*this, "ProcessFrame", [&] { mixer->ProcessFrame(inputs, bound); });
    }
    m_evaluating = false;
    // No mixer of this pass is running any more, so graphs set aside by Stop can be destroyed.
    m_retired.clear();
}

void SequencePlayer::Advance(float dt) {
    if (m_state != SequenceState::Playing) return;
    if (m_justStarted) {
        m_justStarted = false;
    } else {
        m_time += dt;
    }
    const double end = duration();
    const bool atEnd = m_time >= end;
    // With an end of 5, a step from 4.99 to 5.01 is pulled back to 5, where a clip ending there
    // still counts as inside; at 5.01 its weight would be 0.
    if (atEnd) m_time = end;
    Evaluate();
    // A pause made by a mixer in the last frame stands; after Play() the end is evaluated once
    // more and the player stops.
    if (atEnd && m_state == SequenceState::Playing) Stop();
}

}  // namespace engine
