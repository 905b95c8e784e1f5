/*
 * Drives SoundPlayer and IngameMusicSwitch through stepped frames and judges them by the audio
 * system's event list, the state of the sources and the log. Effects share one source object and
 * loops another, while loaded clips sit in a cache that outlives a scene. The music tests extend
 * the sound fixture with a scene builder that puts a music player in each loaded scene. The player
 * is reached through a static reference, which outlives a scene too, so the music tests reset it
 * before their first load.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "game/state/IngameMusicSwitch.h"
#include "game/state/SoundPlayer.h"
#include "support/EngineFixture.h"
#include "tests/game/state/SceneFixture.h"

namespace {

using engine::AudioEvent;

class SoundTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        for (const char* name : {"sfx-pop", "sfx-gemcollect", "walk", "run"}) {
            engine::AudioClip::Register(std::string("AudioSounds/Sounds/") + name, 2.f);
        }
    }
    // What the listener heard start: "object:clip" of every Play, in order.
    std::vector<std::string> Plays() {
        // The events add up over the frames of a test, so an expected list covers every start so
        // far and an unwanted restart shows up as an extra entry.
        std::vector<std::string> out;
        for (const AudioEvent& e : engine::AudioSystem::Get().events()) {
            if (e.kind == AudioEvent::Kind::Play) out.push_back(e.object + ":" + e.clip);
        }
        return out;
    }
    // The object must exist, because the result of Find is used without a null check. A test that
    // expects the object to be gone calls Find itself.
    engine::AudioSource* Source(const char* object) {
        return engine::GameObject::Find(object)->GetComponent<engine::AudioSource>();
    }
    state_tests::TestScenes scenes;
};

TEST_F(SoundTest, EffectIsNotRestartedWhilePlayingAndAnotherCutsItOff) {
    SoundPlayer::PlaySound("sfx-pop", 0.5f);
    // Ten frames at 60 a second are about 0.17 s, above the 0.1 s checked below and well inside
    // the 2 s clip. A restart by the next call would put the time back to zero.
    Step(10);
    SoundPlayer::PlaySound("sfx-pop", 1.f);
    EXPECT_EQ(Plays(), std::vector<std::string>{"SoundObject:sfx-pop"});
    EXPECT_GT(Source("SoundObject")->time(), 0.1f) << "still the first play";
    // The repeated call is dropped whole, so its volume of 1 is not applied either. The loop
    // source differs: there a repeated call does set the volume.
    EXPECT_FLOAT_EQ(Source("SoundObject")->volume(), 0.5f);
    EXPECT_FALSE(m_log.Contains("Sound played: sfx-pop")) << "a first load plays without the line";

    SoundPlayer::PlaySound("sfx-gemcollect", 0.9f);
    SoundPlayer::PlaySound("sfx-pop", 0.4f);
    Step();
    EXPECT_EQ(Source("SoundObject")->clip()->name(), "sfx-pop")
        << "of two effects in a frame the second is heard";
    // Four calls with two different names leave two entries, which also requires the cache to be
    // empty when the test starts.
    EXPECT_EQ(SoundPlayer::m_acSoundClips.size(), 2u);
    // This time sfx-pop comes from the cache, and a play from the cache does write the line.
    EXPECT_TRUE(m_log.Contains("Sound played: sfx-pop"));
}

TEST_F(SoundTest, ClipsOutliveTheSceneThatMadeTheSource) {
    scenes.Load("Level1_Cave");
    SoundPlayer::PlaySound("sfx-pop", 1.f);
    // After the next load this pointer serves only as an address to compare with, since its object
    // goes with the scene.
    engine::GameObject* first = engine::GameObject::Find("SoundObject");
    scenes.Load("Level2_Ice");
    Step();
    EXPECT_EQ(engine::GameObject::Find("SoundObject"), nullptr) << "the source went with its scene";
    engine::AudioClip::Register("AudioSounds/Sounds/sfx-pop", 5.f);  // a reload would find this one
    SoundPlayer::PlaySound("sfx-pop", 1.f);
    engine::GameObject* second = engine::GameObject::Find("SoundObject");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // 2 s is the length registered in SetUp; 5 s would mean that the clip had been loaded again.
    EXPECT_FLOAT_EQ(Source("SoundObject")->clip()->length(), 2.f) << "played from the cache";
    EXPECT_EQ(SoundPlayer::m_acSoundClips.size(), 1u);
}

TEST_F(SoundTest, MissingClipsAreLoggedAndNotCached) {
    SoundPlayer::PlaySound("sfx-nothing", 1.f);
    EXPECT_TRUE(m_log.Contains("sfx-nothing"));
    // The source object is made even when the clip is not found, and it is left without a clip.
    EXPECT_EQ(Source("SoundObject")->clip(), nullptr);
    SoundPlayer::PlayLoopSound("sfx-nowhere", 1.f);
    // The loop path puts "loop" before the clip name in its message, which tells it apart from a
    // failed effect.
    EXPECT_TRUE(m_log.Contains("loopsfx-nowhere"));
    EXPECT_EQ(Source("LoopSoundObject")->clip(), nullptr);
    EXPECT_TRUE(SoundPlayer::m_acSoundClips.empty());

    // Once the clip exists it plays: a failed load left nothing behind.
    engine::AudioClip::Register("AudioSounds/Sounds/sfx-nowhere", 1.f);
    SoundPlayer::PlayLoopSound("sfx-nowhere", 1.f);
    EXPECT_TRUE(Source("LoopSoundObject")->isPlaying());
}

TEST_F(SoundTest, LoopChangesOnlyItsVolumeWhilePlayingAndStaysWhereItStarted) {
    SoundPlayer::PlayLoopSound("walk", 0.3f, {1, 0, 2}, 1.f);
    Step(5);
    // The name matches the clip that is playing, so of the new arguments only the volume is taken
    // over and the position stays at (1, 0, 2).
    SoundPlayer::PlayLoopSound("walk", 0.8f, {5, 0, 5}, 1.f);
    EXPECT_EQ(Plays(), std::vector<std::string>{"LoopSoundObject:walk"});
    EXPECT_FLOAT_EQ(Source("LoopSoundObject")->volume(), 0.8f);
    EXPECT_EQ(engine::GameObject::Find("LoopSoundObject")->transform()->position(),
              engine::Vector3(1, 0, 2));
    EXPECT_FLOAT_EQ(Source("LoopSoundObject")->spatialBlend(), 1.f);

    // StopLoop compares the name with the current clip, so asking for "run" leaves "walk" playing.
    SoundPlayer::StopLoop("run");
    EXPECT_TRUE(Source("LoopSoundObject")->isPlaying());
    SoundPlayer::StopLoop("walk");
    EXPECT_FALSE(Source("LoopSoundObject")->isPlaying());
    SoundPlayer::PlayLoopSound("run", 0.5f);
    EXPECT_EQ(engine::GameObject::Find("LoopSoundObject")->transform()->position(),
              engine::Vector3(1, 0, 2))
        << "no position: the loop source stays";
}

class MusicTest : public SoundTest {
protected:
    // These clips are handed to the component as pointers instead of being registered under a
    // path. At 100 s each they outlast the frames of any test here.
    void SetUp() override {
        SoundTest::SetUp();
        auto clip = [](const char* name) {
            return std::make_shared<engine::AudioClip>(name, 100.f);
        };
        startClip = clip("start"), guideClip = clip("guide"), hubClip = clip("hub"),
        l3Clip = clip("level3");
    }
    // A scene with the music player and, in the guide scene, the start-up sync stand-in.
    void Load(const std::string& scene, bool syncEnabled = false) {
        // The builder holds its own copies of scene and syncEnabled, so it does not depend on the
        // arguments of this call staying alive.
        scenes.Load(scene, [=, this] {
            engine::GameObject* player = engine::GameObject::Create("MusicPlayer");
            // Without play on awake the source starts nothing by itself, so the recorded plays
            // come from the music switch.
            player->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
            auto* music = player->AddComponent<IngameMusicSwitch>();
            music->m_gameStartFadeMusic = startClip;
            music->m_guideFadeMusic = guideClip;
            music->m_mentorMusic = hubClip;
            music->m_l3Music = l3Clip;
            if (scene == "GuideScene") {
                engine::GameObject::Create("GUI")->AddComponent<LogoBackgroundScreen>()->SetEnabled(
                    syncEnabled);
            }
        });
    }
    // Goes through the static reference rather than a search by name, because the first player
    // lives on while later scenes build their own.
    engine::AudioSource* Music() { return IngameMusicSwitch::instanceRef->m_gameMusicAs.Get(); }
    std::string Track() { return Music()->clip() ? Music()->clip()->name() : ""; }

    // Enabled stands for a sync still running, disabled for one that is done. Load can use the
    // class above this point because member function bodies are compiled with the whole class in
    // view.
    class LogoBackgroundScreen : public engine::Component {};
    std::shared_ptr<engine::AudioClip> startClip, guideClip, hubClip, l3Clip;
};

TEST_F(MusicTest, TracksFollowTheSceneAndTheStartUpSync) {
    IngameMusicSwitch::instanceRef.Reset();
    Load("GuideScene", true);
    IngameMusicSwitch* kept = IngameMusicSwitch::instanceRef.Get();
    Step();  // the scene's own frame: no track of its own
    Step();
    EXPECT_EQ(Track(), "start");
    engine::GameObject::Find("GUI")->GetComponent<LogoBackgroundScreen>()->SetEnabled(false);
    Step();
    EXPECT_EQ(Track(), "guide");
    Step(5);
    // The five extra frames would push the count up if a track were started again on each update.
    EXPECT_EQ(Plays().size(), 3u) << "each track starts once";

    Load("LevelS");
    Step();
    EXPECT_EQ(IngameMusicSwitch::instanceRef.Get(), kept) << "the first player is kept";
    EXPECT_EQ(Track(), "hub") << "the hub track from the first frame after the load";
    Load("Level3_Lava");
    Step();
    EXPECT_EQ(Track(), "level3");
    // Each of the three loads built a MusicPlayer, so a count of one shows that the later two were
    // removed.
    int players = 0;
    for (engine::GameObject* o : engine().AllObjects()) players += o->name() == "MusicPlayer";
    EXPECT_EQ(players, 1);
}

TEST_F(MusicTest, SoundOffPausesTheMusicWithinAFrameAndOnResumesIt) {
    IngameMusicSwitch::instanceRef.Reset();
    Load("LevelS");
    Step(30);
    ASSERT_TRUE(Music()->isPlaying());
    engine::Prefs::SetInt("playerprefs_SoundOff", 1);
    Step();
    EXPECT_TRUE(Music()->isPaused());
    const float at = Music()->time();
    // Thirty frames are half a second, long enough for a source that was only muted to move on
    // visibly.
    Step(30);
    EXPECT_FLOAT_EQ(Music()->time(), at);
    engine::Prefs::SetInt("playerprefs_SoundOff", 0);
    Step(2);
    EXPECT_FALSE(Music()->isPaused());
    EXPECT_GT(Music()->time(), at) << "it goes on where it paused";
    // Two frames add at most about 0.03 s. Music that had run on silently would be half a second
    // or more ahead.
    EXPECT_LT(Music()->time(), at + 0.1f);
}

}  // namespace
