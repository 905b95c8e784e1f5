#pragma once
// The cutscene track kind "CutsceneScriptControl": while one of its clips
// is fully weighted, the clip's player input component (PlayerInput) is
// switched on or off, so a sequence takes the controls and hands them back.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/sequence/SequenceTracks.h"

class PlayerInput;

class CutsceneScriptControlBehaviour : public engine::ClipBehaviour {
public:
    bool playerInputEnabled = false;
    // Kept with the clip's settings; nothing reads it.
    bool useRootMotion = false;
    engine::Ref<PlayerInput> playerInput;
};

class CutsceneScriptControlClip : public engine::SequenceClip {
public:
    // The settings every behaviour of the clip starts from.
    CutsceneScriptControlBehaviour templateBehaviour;
    // The reference name, resolved by the playing sequence, of the object
    // that carries the player input.
    std::string playerInput;

    std::unique_ptr<engine::ClipBehaviour> CreateBehaviour(engine::SequencePlayer& player) const override;
};

class CutsceneScriptControlMixerBehaviour : public engine::TrackMixer {
public:
    void ProcessFrame(const std::vector<engine::ClipInput>& inputs, engine::GameObject* bound) override;
};

// The kind's name, under which sequences name their tracks' kind.
struct CutsceneScriptControlTrack {
    static constexpr const char* kKind = "CutsceneScriptControl";
};
