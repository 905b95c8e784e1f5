#pragma once
// The cutscene track kind "SetLocation": while a clip is fully weighted, the
// track's bound object is placed at the clip's position and rotation.

#include <memory>

#include "engine/core/Types.h"
#include "engine/sequence/Sequence.h"
#include "engine/sequence/SequenceTracks.h"

class SetLocationBehaviour : public engine::ClipBehaviour {
public:
    engine::Vector3 position{0, 0, 0};
    // Degrees.
    engine::Vector3 eulerAngles{0, 0, 0};
};

class SetLocationClip : public engine::SequenceClip {
public:
    SetLocationBehaviour templateBehaviour;
    std::unique_ptr<engine::ClipBehaviour> CreateBehaviour(engine::SequencePlayer& player) const override;
};

class SetLocationMixerBehaviour : public engine::TrackMixer {
public:
    void ProcessFrame(const std::vector<engine::ClipInput>& inputs, engine::GameObject* bound) override;
};

struct SetLocationTrack {
    static constexpr const char* kKind = "SetLocation";
};
