/*
 * Checks a mixer's moves between named snapshots, in frames of 0.25 s. A mixer is defined by name,
 * looked up, and told to change snapshot, while `Step` advances the change. Each accepted change
 * also leaves an event in the audio system's record.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class AudioMixerTest : public testing_support::EngineTest {};

TEST_F(AudioMixerTest, TransitionsToASnapshotOverTime) {
    AudioMixer::Define("Master", {"Default", "Underwater", "Muted"});
    engine().SetFrameTime(0.25f);
    AudioMixer* mixer = AudioMixer::Find("Master");
    ASSERT_TRUE(mixer);
    EXPECT_EQ(mixer, AudioMixer::Find("Master"));
    EXPECT_EQ(nullptr, AudioMixer::Find("Music"));
    EXPECT_EQ("Default", mixer->snapshot());

    mixer->TransitionTo("Underwater", 1.f);
    // The target becomes the current snapshot at once; only the progress takes time. Two frames
    // are 0.5 s of 1 s, so 0.5.
    EXPECT_EQ("Underwater", mixer->snapshot());
    EXPECT_EQ("Default", mixer->previousSnapshot());
    Step(2);
    EXPECT_FLOAT_EQ(0.5f, mixer->transitionProgress());
    Step(2);
    EXPECT_FLOAT_EQ(1.f, mixer->transitionProgress());

    // A zero duration is complete without any frame.
    mixer->TransitionTo("Muted", 0.f);
    EXPECT_FLOAT_EQ(1.f, mixer->transitionProgress());
    mixer->TransitionTo("Loud", 1.f);
    EXPECT_EQ("Muted", mixer->snapshot());
    EXPECT_TRUE(m_log.Contains("<AudioMixer>: 'Master' has no snapshot 'Loud'"));
    // The refused "Loud" adds no event, which leaves two, with the snapshot's name in `clip`.
    ASSERT_EQ(2u, AudioSystem::Get().events().size());
    EXPECT_EQ("Muted", AudioSystem::Get().events()[1].clip);
}

}  // namespace
}  // namespace engine
