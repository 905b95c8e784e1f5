#pragma once
// Named sound effects for the whole game, through two shared sources: one
// for one-shot effects ("SoundObject") and one for looping sounds such as
// footsteps ("LoopSoundObject"). Both objects belong to the scene that is
// loaded when they are made and are made again after a scene load. Every clip
// loaded stays in the cache for the whole process.
//
// The loop source does not loop by itself: a caller that wants a lasting
// sound calls PlayLoopSound every frame, and a clip that has ended starts
// again at the next call.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

class SoundPlayer {
public:
    static constexpr const char* kSoundPath = "AudioSounds/Sounds/";

    static inline std::vector<std::shared_ptr<engine::AudioClip>> m_acSoundClips;
    static inline engine::Ref<engine::GameObject> instance;
    static inline engine::Ref<engine::GameObject> loopPlayer;

    static void PlaySound(std::string_view clipName, float volume);
    static void PlayLoopSound(std::string_view clipName, float volume);
    // A non-zero position moves the loop source there (with the blend) when the clip (re)starts.
    static void PlayLoopSound(std::string_view clipName, float volume,
                              const engine::Vector3& position, float spatialBlend);
    static void Stop(std::string_view clipName);
    static void StopLoop(std::string_view clipName);
    static void SetSounds(const std::vector<std::shared_ptr<engine::AudioClip>>& clips);
    static engine::GameObject* GetController();
    static engine::GameObject* GetLoopController();
};
