/*
 * Checks how an Animation component starts, advances, ends and blends its clips. The fixture
 * registers four clips for one model and fixes the frame at 0.1 s, so each expected time is the
 * number of steps times 0.1, times the clip's speed. A test starts a clip, steps the engine and
 * reads the result from the component or from the clip's AnimationState.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// The player's clip player with the player model's clips, in frames of 0.1 s.
class AnimationTest : public testing_support::EngineTest {
protected:
    AnimationTest() {
        AnimationLibrary::RegisterModel("Boy", {{"idle", 2.f, WrapMode::Loop},
                                                {"walk", 1.f, WrapMode::Loop},
                                                {"take", 1.5f, WrapMode::Default},
                                                {"climb", 2.f, WrapMode::Once}});
        engine().SetFrameTime(0.1f);
        anim = GameObject::Create("Boy")->AddComponent<Animation>();
        anim->SetModel("Boy");
    }
    Animation* anim;
};

TEST_F(AnimationTest, PlayingIsSeenAtOnceAndDoesNotRestartAPlayingClip) {
    EXPECT_EQ(4, anim->GetClipCount());
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(anim->Play("walk"));
    EXPECT_TRUE(anim->IsPlaying("walk"));
    // Three frames of 0.1 s put the clip at 0.3 s; the second Play must leave it there.
    Step(3);
    EXPECT_NEAR(0.3f, anim->GetState("walk")->time(), 1e-5f);
    anim->Play("walk");
    EXPECT_NEAR(0.3f, anim->GetState("walk")->time(), 1e-5f);

    // Another clip stops and rewinds the first.
    anim->Play("idle");
    EXPECT_FALSE(anim->IsPlaying("walk"));
    EXPECT_FLOAT_EQ(0.f, anim->GetState("walk")->time());

    // An unknown clip is refused with a log entry, and the clip already playing goes on.
    EXPECT_FALSE(anim->Play("fly"));
    EXPECT_FALSE(anim->IsPlaying("fly"));
    EXPECT_EQ(nullptr, anim->GetState("fly"));
    EXPECT_TRUE(anim->IsPlaying("idle"));
    EXPECT_TRUE(m_log.Contains("<Animation>: cannot play 'fly': 'Boy' has no such clip"));
}

TEST_F(AnimationTest, AClipThatPlaysOnceEndsByItsSpeed) {
    struct Case {
        const char* clip;
        float speed, startTime;
        int framesPlaying;  // -1: never ends
    };
    // The step that ends a clip is not counted. "take" lasts 1.5 s: at speed 1 it plays 14 frames
    // and ends on the 15th, at speed 2 it is at 1.4 s after 7 and ends on the 8th. "climb" run
    // backwards from 2 s ends on its 20th step, at 0. At speed 0 it stays at 0.7 s.
    for (const Case& c : {Case{"take", 1.f, 0.f, 14}, Case{"take", 2.f, 0.f, 7},
                          Case{"climb", -1.f, 2.f, 19}, Case{"climb", 0.f, 0.7f, -1}}) {
        AnimationState* state = anim->GetState(c.clip);
        // Speed and time are set for every case, since "take" and "climb" are each used twice
        // through the same state.
        state->SetSpeed(c.speed);
        state->SetTime(c.startTime);
        anim->Play(c.clip);
        int frames = 0;
        // The limit of 100 frames ends the loop for the clip that never stops.
        while (anim->IsPlaying(c.clip) && frames < 100) {
            Step();
            if (anim->IsPlaying(c.clip)) ++frames;
        }
        if (c.framesPlaying < 0) {
            EXPECT_EQ(100, frames) << c.clip << " at speed " << c.speed;
            EXPECT_FLOAT_EQ(c.startTime, state->time());
            // Stopped by hand, so that the check after the branches holds for this case too.
            anim->Stop();
        } else {
            EXPECT_EQ(c.framesPlaying, frames) << c.clip << " at speed " << c.speed;
            EXPECT_FLOAT_EQ(0.f, state->time()) << "rewound";
        }
        EXPECT_FALSE(anim->isPlaying());
    }
}

// The time of a looping clip is not wrapped: 25 frames give 2.5 s on a clip of 1 s, so the
// normalized time is 2.5 as well.
TEST_F(AnimationTest, LoopingClipsRunOnPastTheirLength) {
    anim->Play("walk");
    Step(25);
    AnimationState* walk = anim->GetState("walk");
    EXPECT_TRUE(anim->IsPlaying("walk"));
    EXPECT_NEAR(2.5f, walk->time(), 1e-4f);
    EXPECT_NEAR(2.5f, walk->normalizedTime(), 1e-4f);

    // A disabled animation holds its clips where they are.
    anim->SetEnabled(false);
    Step(5);
    EXPECT_NEAR(2.5f, walk->time(), 1e-4f);
}

TEST_F(AnimationTest, CrossFadeKeepsTheOldClipPlayingUntilItHasFadedOut) {
    anim->Play("idle");
    anim->CrossFade("talk");  // not a clip of the boy: nothing changes
    EXPECT_TRUE(anim->IsPlaying("idle"));

    anim->CrossFade("walk", 0.5f);
    EXPECT_TRUE(anim->IsPlaying("walk"));
    // Two frames are 0.2 s of the 0.5 s fade, so the new clip weighs 0.4 and the old one 0.6.
    // Three more complete the fade, which stops the old clip.
    Step(2);
    EXPECT_TRUE(anim->IsPlaying("idle"));
    EXPECT_NEAR(0.6f, anim->GetState("idle")->weight(), 1e-4f);
    EXPECT_NEAR(0.4f, anim->GetState("walk")->weight(), 1e-4f);
    Step(3);
    EXPECT_FALSE(anim->IsPlaying("idle"));
    EXPECT_FLOAT_EQ(1.f, anim->GetState("walk")->weight());
    EXPECT_NEAR(0.5f, anim->GetState("walk")->time(), 1e-4f);
}

}  // namespace
}  // namespace engine
