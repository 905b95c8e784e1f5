/*
 * Plays clips by name through two audio sources, one for effects and one for loops, each on an
 * object made at first use. Both share the clip list in m_acSoundClips: a name is looked up there
 * first, and a clip loaded on a miss is added, so later calls find it. Each source holds one clip
 * at a time, so starting another sound of the same kind replaces the current one.
 */
#include "game/state/SoundPlayer.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"

namespace {

// The first entry with the name wins, and null entries are passed over, so the list may hold
// either nulls or duplicates.
std::shared_ptr<engine::AudioClip> Cached(std::string_view clipName) {
    for (const auto& clip : SoundPlayer::m_acSoundClips) {
        if (clip && clip->name() == clipName) return clip;
    }
    return nullptr;
}

engine::GameObject* SourceObject(engine::Ref<engine::GameObject>& slot, const char* name) {
    // An object already marked for destruction counts as gone, and a new one takes its slot;
    // otherwise the sound would be started on an object about to vanish.
    if (engine::GameObject* live = slot.Get(); live && !live->IsDestroyRequested()) return live;
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<engine::AudioSource>();
    slot = object;
    return object;
}

// Unlike SourceObject this creates nothing, so a stop before the first sound has no effect.
engine::AudioSource* SourceOf(const engine::Ref<engine::GameObject>& slot) {
    engine::GameObject* object = slot.Get();
    return object ? object->GetComponent<engine::AudioSource>() : nullptr;
}

bool IsPlayingClip(const engine::AudioSource& source,
                   const std::shared_ptr<engine::AudioClip>& clip) {
    return source.isPlaying() && source.clip() == clip;
}

}  // namespace

ENGINE_STATICS_RESET(SoundPlayer) {
    SoundPlayer::m_acSoundClips.clear();
    SoundPlayer::instance.Reset();
    SoundPlayer::loopPlayer.Reset();
}

engine::GameObject* SoundPlayer::GetController() {
    return SourceObject(instance, "SoundObject");
}

engine::GameObject* SoundPlayer::GetLoopController() {
    return SourceObject(loopPlayer, "LoopSoundObject");
}

void SoundPlayer::PlaySound(std::string_view clipName, float volume) {
    // Called to fill the slot that SourceOf reads on the next line.
    GetController();
    engine::AudioSource* source = SourceOf(instance);
    if (!source) return;
    if (auto clip = Cached(clipName)) {
        // An effect already sounding is not restarted.
        if (IsPlayingClip(*source, clip)) return;
        source->SetVolume(volume);
        source->SetClip(clip);
        source->Play();
        engine::Log::Info("Sound played: " + clip->name());
        return;
    }
    auto clip = engine::AudioClip::Load(std::string(kSoundPath) + std::string(clipName));
    if (!clip) {
        engine::Log::Warning(clipName);
        // The clip is cleared so that the source no longer holds the previous effect under a name
        // that was not asked for.
        source->SetClip(nullptr);
        return;
    }
    m_acSoundClips.push_back(clip);
    source->SetVolume(volume);
    source->SetClip(clip);
    source->Play();
}

void SoundPlayer::PlayLoopSound(std::string_view clipName, float volume) {
    PlayLoopSound(clipName, volume, engine::Vector3(0, 0, 0), 0.f);
}

void SoundPlayer::PlayLoopSound(std::string_view clipName, float volume,
                                const engine::Vector3& position, float spatialBlend) {
    engine::GameObject* object = GetLoopController();
    engine::AudioSource* source = object->GetComponent<engine::AudioSource>();
    if (!source) return;
    auto placeAndStart = [&](const std::shared_ptr<engine::AudioClip>& clip) {
        // The zero vector means that no place was given, as in the short overload: the object's
        // position and the spatial blend then stay as they were last set.
        if (position != engine::Vector3(0, 0, 0)) {
            object->transform()->SetPosition(position);
            source->SetSpatialBlend(spatialBlend);
        }
        source->SetClip(clip);
        source->Play();
    };
    if (auto clip = Cached(clipName)) {
        // A playing loop stays where it started; only its volume follows the caller.
        if (!IsPlayingClip(*source, clip)) placeAndStart(clip);
        // Set on both paths, so calling again with the same name is the way to change the volume
        // of a running loop.
        source->SetVolume(volume);
        return;
    }
    auto clip = engine::AudioClip::Load(std::string(kSoundPath) + std::string(clipName));
    if (!clip) {
        // Not cached: a clip that comes later (content loaded afterwards) is still found.
        engine::Log::Warning("loop" + std::string(clipName));
        source->SetClip(nullptr);
        return;
    }
    m_acSoundClips.push_back(clip);
    placeAndStart(clip);
    source->SetVolume(volume);
}

void SoundPlayer::Stop(std::string_view clipName) {
    engine::AudioSource* source = SourceOf(instance);
    // The name must match the clip the source holds now: a late stop for an effect that another
    // has since replaced leaves the newer one playing.
    if (source && source->clip() && source->clip()->name() == clipName) source->Stop();
}

void SoundPlayer::StopLoop(std::string_view clipName) {
    engine::AudioSource* source = SourceOf(loopPlayer);
    if (source && source->clip() && source->clip()->name() == clipName) source->Stop();
}

void SoundPlayer::SetSounds(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    // Added at the end, so a clip already cached under the same name is still the one that plays.
    m_acSoundClips.insert(m_acSoundClips.end(), clips.begin(), clips.end());
}
