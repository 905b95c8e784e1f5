#pragma once
// The cutscene track kind "SceneReloader": a fully weighted clip reloads the
// scene that holds the track's bound object. One reload per activation: the
// request is latched until the clip's weight falls below 1 or the reload
// has happened, so a clip held at full weight asks only once.

#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/sequence/Sequence.h"
#include "engine/sequence/SequenceTracks.h"

class SceneReloaderBehaviour : public engine::ClipBehaviour {
public:
    // The reload this activation asked for.
    std::shared_ptr<engine::SceneLoadOperation> reload;
};

class SceneReloaderClip : public engine::SequenceClip {
public:
    SceneReloaderBehaviour templateBehaviour;
    std::unique_ptr<engine::ClipBehaviour> CreateBehaviour(engine::SequencePlayer& player) const override;
};

class SceneReloaderMixerBehaviour : public engine::TrackMixer {
public:
    void ProcessFrame(const std::vector<engine::ClipInput>& inputs, engine::GameObject* bound) override;
};

struct SceneReloaderTrack {
    static constexpr const char* kKind = "SceneReloader";
};
