/*
 * Drives an animation component over a controller built in memory and checks state playback and
 * typed parameters. The fixture registers the controller under a name, fixes the frame at 0.1 s
 * and attaches the component to a fresh object, so each test starts in "Idle". Tests then
 * alternate calls with `Step(n)`, which moves time by n frames, and compare positions worked out
 * from the state lengths. Refused calls are checked through the captured log.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class AnimatorTest : public testing_support::EngineTest {
protected:
    AnimatorTest() {
        auto reels = std::make_shared<AnimatorController>();
        reels->states = {{"Idle", 1.f, true}, {"ThreePuzzleSolved", 2.f, false}};
        using T = AnimatorController::ParameterType;
        reels->parameters = {{"solved", T::Bool, 0},
                             {"turns", T::Int, 3},
                             {"spin", T::Float, 0.5f},
                             {"flash", T::Trigger, 0}};
        // The controller has to be registered before `Load` asks for it by the same name below.
        AnimatorController::Register("ThreeWordGame", reels);
        engine().SetFrameTime(0.1f);
        animator = GameObject::Create("MiniGames")->AddComponent<Animator>();
        animator->SetController(AnimatorController::Load("ThreeWordGame"));
    }
    Animator* animator;
};

TEST_F(AnimatorTest, PlaysStatesByNameAndReportsTheirProgress) {
    EXPECT_EQ("Idle", animator->currentStateName());
    Step(5);
    animator->Play("ThreePuzzleSolved");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("ThreePuzzleSolved"));
    // Five frames are 0.5 s of a 2 s state, hence 0.25. The half second spent in "Idle" beforehand
    // is not carried over.
    Step(5);
    EXPECT_NEAR(0.25f, animator->GetCurrentAnimatorStateInfo().normalizedTime, 1e-4f);
    animator->Play("ThreePuzzleSolved");  // already there: runs on
    // 0.5 s plus 1.5 s reaches the full 2 s, so 1.0. A restart would have given only 0.75.
    Step(15);
    EXPECT_NEAR(1.f, animator->GetCurrentAnimatorStateInfo().normalizedTime, 1e-4f);
    // An explicit start position does move a state that is already playing.
    animator->Play("ThreePuzzleSolved", 0.5f);
    EXPECT_NEAR(0.5f, animator->GetCurrentAnimatorStateInfo().normalizedTime, 1e-4f);

    animator->Play("Missing");
    EXPECT_EQ("ThreePuzzleSolved", animator->currentStateName());
    EXPECT_TRUE(m_log.Contains("<Animator>: 'MiniGames' has no state 'Missing'"));

    // At normal speed five frames would add 0.25 and give 0.75; at speed 0 the position holds.
    animator->SetSpeed(0.f);
    Step(5);
    EXPECT_NEAR(0.5f, animator->GetCurrentAnimatorStateInfo().normalizedTime, 1e-4f);
}

TEST_F(AnimatorTest, ParametersKeepTheirTypes) {
    EXPECT_EQ(3, animator->GetInteger("turns"));
    EXPECT_FLOAT_EQ(0.5f, animator->GetFloat("spin"));
    animator->SetBool("solved", true);
    animator->SetInteger("turns", 7);
    animator->SetFloat("spin", -2.f);
    animator->SetTrigger("flash");
    EXPECT_TRUE(animator->GetBool("solved"));
    EXPECT_EQ(7, animator->GetInteger("turns"));
    EXPECT_FLOAT_EQ(-2.f, animator->GetFloat("spin"));
    // A trigger is read through `GetBool` and stays set until it is reset.
    EXPECT_TRUE(animator->GetBool("flash"));
    animator->ResetTrigger("flash");
    EXPECT_FALSE(animator->GetBool("flash"));

    // A write of the wrong type is refused, not converted. The value was already true, so the log
    // line below is what tells a refusal from a conversion of 4 to true.
    animator->SetInteger("solved", 4);
    EXPECT_TRUE(animator->GetBool("solved"));
    EXPECT_EQ(0, animator->GetInteger("missing"));
    EXPECT_TRUE(
        m_log.Contains("<Animator>: cannot set 'solved' of 'MiniGames': it is a bool parameter"));
    EXPECT_TRUE(
        m_log.Contains("<Animator>: cannot read 'missing': 'MiniGames' has no such parameter"));
}

}  // namespace
}  // namespace engine
