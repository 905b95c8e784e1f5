/*
 * Follows an audio source through play, end, stop, pause, looping, one-shots and enabling, using
 * clips known only by path and length. `Step` advances the position by 0.1 s a frame, and the
 * audio system records what happened as events. Tests check both the source's own state and that
 * record. `Take` empties the record, so a second call would see only newer events.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using Kind = AudioEvent::Kind;

// The loop player's object with its source, the footstep clip and an effect,
// in frames of 0.1 s.
class AudioSourceTest : public testing_support::EngineTest {
protected:
    AudioSourceTest() {
        AudioClip::Register("AudioSounds/Sounds/walk", 0.5f);
        AudioClip::Register("AudioSounds/Sounds/sfx-pop", 0.25f);
        engine().SetFrameTime(0.1f);
        loopObject = GameObject::Create("LoopSoundObject");
        source = loopObject->AddComponent<AudioSource>();
        walk = AudioClip::Load("AudioSounds/Sounds/walk");
    }

    // What the record holds now, as (kind, clip), and empties it.
    std::vector<std::pair<Kind, std::string>> Take() {
        // The events are copied out before the record is cleared, since the loop reads the record
        // itself.
        std::vector<std::pair<Kind, std::string>> out;
        for (const AudioEvent& e : AudioSystem::Get().events()) out.emplace_back(e.kind, e.clip);
        AudioSystem::Get().ClearEvents();
        return out;
    }

    GameObject* loopObject;
    AudioSource* source;
    std::shared_ptr<AudioClip> walk;
};

TEST_F(AudioSourceTest, ClipsLoadByPathAndAMissingOneIsNone) {
    ASSERT_TRUE(walk);
    EXPECT_EQ("walk", walk->name());
    EXPECT_FLOAT_EQ(0.5f, walk->length());
    // Loading a path twice yields the same shared clip.
    EXPECT_EQ(walk, AudioClip::Load("AudioSounds/Sounds/walk"));
    EXPECT_EQ(nullptr, AudioClip::Load("AudioSounds/Sounds/sfx-missing"));

    // A source without a clip plays nothing, and says so in the record.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ((std::vector<std::pair<Kind, std::string>>{{Kind::Play, ""}}), Take());
}

TEST_F(AudioSourceTest, AClipThatEndsStopsAtItsLengthUntilPlayOrStop) {
    source->SetClip(walk);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Four frames reach 0.4 s of 0.5 s; the fifth ends the clip. The position then stays at the
    // length and does not fall back to 0.
    Step(4);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(0.4f, source->time(), 1e-5f);
    Step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(0.5f, source->time());
    Step(3);
    EXPECT_FLOAT_EQ(0.5f, source->time());

    source->Play();
    EXPECT_FLOAT_EQ(0.f, source->time());
    Step(2);
    source->Play();  // a restart, from 0
    EXPECT_FLOAT_EQ(0.f, source->time());
    Step(2);
    // Unlike a natural end, `Stop` puts the position back to 0.
    source->Stop();
    EXPECT_FLOAT_EQ(0.f, source->time());
    EXPECT_FALSE(source->isPlaying());
    source->Stop();  // nothing left to stop: not recorded
    // The restart shows as two `Play` entries in a row, with no `Stop` between them.
    EXPECT_EQ((std::vector<std::pair<Kind, std::string>>{{Kind::Play, "walk"},
                                                         {Kind::End, "walk"},
                                                         {Kind::Play, "walk"},
                                                         {Kind::Play, "walk"},
                                                         {Kind::Stop, "walk"}}),
              Take());
}

TEST_F(AudioSourceTest, LoopPitchAndPauseShapeThePosition) {
    source->SetClip(walk);
    source->SetLoop(true);
    source->Play();
    // 0.7 s in a looping 0.5 s clip wraps to 0.2 s.
    Step(7);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(0.2f, source->time(), 1e-5f);

    // Real time: a paused game does not pause the sound.
    Time::SetTimeScale(0.f);
    // At pitch 2 one frame moves the position by 0.2 s, from 0.2 to 0.4, even with the time scale
    // at 0.
    source->SetPitch(2.f);
    Step();
    EXPECT_NEAR(0.4f, source->time(), 1e-5f);
    Time::SetTimeScale(1.f);

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Step(3);
    EXPECT_NEAR(0.4f, source->time(), 1e-5f);
    source->UnPause();
    // Pitch 0 holds the position as a pause does, but the source still counts as playing.
    source->SetPitch(0.f);
    Step(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(0.4f, source->time(), 1e-5f);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipWithoutTouchingIt) {
    source->SetClip(walk);
    // The clip was set but never played, so `isPlaying` is true here only because of the one-shot,
    // and `time()` stays at 0. The effect lasts 0.25 s: still heard after 0.2 s, over after 0.3 s.
    source->PlayOneShot(AudioClip::Load("AudioSounds/Sounds/sfx-pop"), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(0.f, source->time());
    Step(2);
    EXPECT_TRUE(source->isPlaying());
    Step();
    EXPECT_FALSE(source->isPlaying());
    // Only the start of a one-shot is recorded; its end adds no event.
    ASSERT_EQ(1u, AudioSystem::Get().events().size());
    EXPECT_FLOAT_EQ(0.5f, AudioSystem::Get().events()[0].volume);
    EXPECT_EQ("LoopSoundObject", AudioSystem::Get().events()[0].object);

    source->PlayOneShot(AudioClip::Load("AudioSounds/Sounds/sfx-pop"));
    // `Stop` silences one-shots too, not just the main clip.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, EnablingAndDisablingStartAndStopIt) {
    source->SetClip(walk);
    source->SetLoop(true);
    // The source was added before it had a clip, so it is switched off and on to trigger play on
    // enable with one.
    source->SetEnabled(false);
    source->SetEnabled(true);  // plays on enable
    EXPECT_TRUE(source->isPlaying());
    Step(2);
    // Deactivating the object stops the source and rewinds it, like `Stop`.
    loopObject->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(0.f, source->time());

    // Refused with a log line, and no event: the record at the end holds just the one `Play` and
    // `Stop`.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(
        m_log.Contains("<AudioSource>: cannot play the disabled source of 'LoopSoundObject'"));

    source->SetPlayOnAwake(false);
    loopObject->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(
        (std::vector<std::pair<Kind, std::string>>{{Kind::Play, "walk"}, {Kind::Stop, "walk"}}),
        Take());
}

}  // namespace
}  // namespace engine
