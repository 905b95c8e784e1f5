// The level 3 rock game played in the world test level: three rocks drop
// into their slots, the player taps them to push them off, and the talk
// with "npclava2" goes on; full slots count down to an explosion that
// starts the round over.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Texture.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Collider.h"
#include "engine/render/ScreenOverlays.h"
#include "engine/ui/Text.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/TalkScenes.h"
#include "game/exercises/PushRockMiniGame.h"
#include "game/world/CharacterInteraction.h"
#include "game/world/DropRock.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Rocks start 10 units up and sink onto the floor of their slot.
constexpr float kRockZ[] = {7, 9, 11};
// The rocks share this x and differ only in z, so the first starts at (-14, 11, 7), which is also
// where a restarted round must put it back.
const Vector3 kDropped(-14, 1, 0);

// Plays the rock game through pointer clicks and stepped frames, reading the outcome from the
// game's own counters, timer and slot flags. BuildGame wires the scene while the level loads,
// SetUp then switches the game on, and the helpers wait on conditions with a step limit, so a
// stuck game fails instead of hanging.
class PushRockTest : public world_test::WorldLevelTest {
protected:
    // BuildGame never disables the game component, so the assertion after settling shows that it
    // does not begin by itself. Enabling it and calling StartGame stand for what the talk would
    // do.
    void SetUp() override {
        LoadLevelWith([this] { BuildGame(); });
        Settle();
        game = GameObject::Find("RockGame")->GetComponent<PushRockMiniGame>();
        ASSERT_FALSE(game->IsEnabled()) << "the game waits for the talk to switch it on";
        game->SetEnabled(true);
        game->StartGame();
    }

    void BuildGame() {
        GameObject* gui = GameObject::Create("GUI");
        // The object is inactive while it is assembled, so the runner is already disabled when the
        // object comes on.
        gui->SetActive(false);
        gui->AddComponent<LoadTalkSceneXMLData>();
        runner = gui->AddComponent<TalkScenes>();
        runner->SetEnabled(false);
        gui->SetActive(true);

        auto* talk = GameObject::Create("npclava2")->AddComponent<CharacterInteraction>();
        // Marked as already talked to, so that finding it false at the end proves the game cleared
        // it.
        talk->Interacted(true);
        overlay = GameObject::Create("Overlay")->AddComponent<engine::OverlayTexture>();
        // Overlay, barrier and explosion all start switched off, so a test that finds one on knows
        // the game did it.
        overlay->SetEnabled(false);
        barrier = GameObject::Create("RockBarrier")->AddComponent<engine::BoxCollider>();
        barrier->SetEnabled(false);
        boom = GameObject::Create("Explosion");
        boom->SetActive(false);

        GameObject* root = GameObject::Find("RockGame");
        auto* play = root->AddComponent<PushRockMiniGame>();
        for (int i = 0; i < 3; ++i) {
            // The first rock already exists in the level; only the other two are made here.
            GameObject* rock = i == 0 ? GameObject::Find(kFirstRock) : MakeRock(i);
            rock->transform()->SetPosition({kDropped.x, 11, kRockZ[i]});
            play->Rocks.emplace_back(rock);
            // Rock i falls to slot i, so one index serves for the rock, its slot and its push
            // point.
            play->RockFallToPos.push_back(i);
            GameObject* point = GameObject::Create("PushPoint" + std::to_string(i));
            point->transform()->SetPosition({-11, 1, kRockZ[i]});
            play->MoveToPos[i] = point;
        }
        GameObject* trigger = GameObject::Create("RockTriggerPos");
        trigger->transform()->SetPosition({-9, 0, 9});
        play->TriggerPos = trigger;
        play->Barriers.emplace_back(barrier->gameObject());
        // Equal bounds leave no spread in the wait between rocks. One test raises both to 6 to
        // hold the second rock back.
        play->fMin = play->fMax = 1.f;
        play->explosionCutscene = boom;
        play->m_stream1Texture = engine::Texture::Create("Warn1", 8, 8);
        play->m_stream2Texture = engine::Texture::Create("Warn2", 8, 8);
        play->m_stream3Texture = engine::Texture::Create("Warn3", 8, 8);
        play->endCutsceneLength = 2.f;
    }

    // Index 1 gives "Rock2", matching the level's "Rock1" at index 0. The collider lets a click
    // hit the rock, and the text starts disabled so that a restart switching it on can be seen.
    static GameObject* MakeRock(int i) {
        GameObject* rock = GameObject::Create("Rock" + std::to_string(i + 1));
        rock->AddComponent<engine::SphereCollider>()->SetRadius(0.6f);
        rock->AddComponent<DropRock>();
        GameObject* text = GameObject::Create("Text", rock->transform());
        text->AddComponent<engine::Text>()->SetEnabled(false);
        return rock;
    }

    GameObject& Rock(int i) { return *game->Rocks[i]; }
    // Both conditions are needed: the counter has passed this rock, so it has been released, and
    // its drop rate has run out, so it has stopped falling.
    bool Dropped(int i) {
        return game->m_iCurrentRock > i && Rock(i).GetComponent<DropRock>()->m_fDropRate <= 0.f;
    }
    // A tap on the rock, seen from above the push points.
    void Tap(int i) {
        const Vector3 at = Rock(i).transform()->position();
        // The camera looks at the rock from 5 units away (3 across, 4 up), which puts the rock at
        // the screen centre where the click goes.
        Camera().SnapCameraTo(at, at + Vector3(3, 4, 0));
        // The pointer rests on the rock for a frame before the press.
        engine::InputDriver::MoveMouse({512, 384});
        Step();
        engine::InputDriver::Click({512, 384});
        Step(2);
    }
    // Taps the rock and waits until the walk has ended and the push begun.
    void Push(int i) {
        // The count is taken before the tap, so the wait ends on this push and not an earlier one.
        // A failed assertion leaves only this helper; the calling test carries on.
        const int before = game->m_iNumOfRockPushed;
        Tap(i);
        ASSERT_TRUE(game->Moving) << "rock " << i;
        ASSERT_TRUE(engine().RunUntil([&] { return game->m_iNumOfRockPushed > before; }, 600));
    }
    void WaitAllDropped() {
        ASSERT_TRUE(engine().RunUntil([&] { return Dropped(0) && Dropped(1) && Dropped(2); }, 600));
    }

    PushRockMiniGame* game = nullptr;
    TalkScenes* runner = nullptr;
    engine::OverlayTexture* overlay = nullptr;
    engine::BoxCollider* barrier = nullptr;
    GameObject* boom = nullptr;
    // The test level's own rock, the first to fall.
    static constexpr const char* kFirstRock = "Rock1";
};

TEST_F(PushRockTest, PushingEveryRockOffHandsTheTalkBackToNpclava2FourSecondsLater) {
    Step();
    EXPECT_TRUE(barrier->IsEnabled());
    for (int i = 0; i < 3; ++i) {
        // Each rock is pushed as soon as it lands, so the three slots are never full together and
        // no countdown gets in the way.
        ASSERT_TRUE(engine().RunUntil([&] { return Dropped(i); }, 600)) << i;
        Push(i);
        EXPECT_FALSE(Rock(i).GetComponent<engine::SphereCollider>()->IsEnabled());
        EXPECT_TRUE(game->EmptySpace[i]);
    }
    EXPECT_EQ(game->m_iNumOfRockPushed, 3);

    // 4 s after the last push, and once.
    Step(int(3.9f / world_test::kStep));
    EXPECT_FALSE(runner->IsEnabled());
    EXPECT_TRUE(game->IsEnabled());
    // The step limit of 10 keeps the end close to the four-second mark.
    ASSERT_TRUE(engine().RunUntil([&] { return !game->IsEnabled(); }, 10));
    EXPECT_EQ(Global::CurrentInteractNPC(), "npclava2");
    EXPECT_TRUE(runner->IsEnabled());
    EXPECT_EQ(runner->GetCurrentScene(), "L3Npc2Scene2");
    EXPECT_FALSE(barrier->IsEnabled());
    EXPECT_FALSE(overlay->IsEnabled());
    auto* lava2 = GameObject::Find("npclava2")->GetComponent<CharacterInteraction>();
    EXPECT_EQ(lava2->InteractionRadius, 25.f);
    EXPECT_FALSE(lava2->Interacted());
}

TEST_F(PushRockTest, ARockStillAtItsStartOrAlreadyPushedCannotBePushed) {
    game->fMin = game->fMax = 6.f;
    // Waiting until the player is not walking rules out that walk as the reason the tap is
    // ignored.
    ASSERT_TRUE(engine().RunUntil(
        [&] { return game->m_iCurrentRock == 1 && !Movement().m_bMovingToPosition(); }, 600));
    Tap(1);
    EXPECT_FALSE(game->Moving) << "rock 2 has not dropped yet";
    ASSERT_TRUE(engine().RunUntil([&] { return Dropped(0); }, 600));
    // The second rock must still be waiting, so the push that follows acts on the only rock that
    // has dropped.
    ASSERT_EQ(game->m_iCurrentRock, 1);
    Push(0);
    // A pushed rock ends up inactive, and an inactive object cannot be clicked, so it has to be
    // switched on again for the second tap.
    ASSERT_TRUE(engine().RunUntil([&] { return !Rock(0).activeSelf(); }, 600));
    const int pushed = game->m_iNumOfRockPushed;
    Rock(0).SetActive(true);  // still hit by the pointer: a second push counts nothing
    Tap(0);
    EXPECT_FALSE(game->Moving);
    EXPECT_EQ(game->m_iNumOfRockPushed, pushed);
}

TEST_F(PushRockTest, APushBeforeZeroStopsTheCountdownAndKeepsTheLastWarning) {
    WaitAllDropped();
    EXPECT_TRUE(overlay->IsEnabled());
    // The second warning means the countdown is well under way but has not run out.
    ASSERT_TRUE(engine().RunUntil([&] { return overlay->texture() == game->m_stream2Texture; }, 300));
    Push(1);
    const float left = game->m_fExplodeTimer;
    EXPECT_GT(left, 0.f);
    // An unchanged value after 200 steps shows that the timer has stopped, not merely slowed.
    Step(200);
    EXPECT_EQ(game->m_fExplodeTimer, left);
    EXPECT_TRUE(overlay->IsEnabled());
    EXPECT_FALSE(boom->activeSelf());
}

TEST_F(PushRockTest, FullSlotsWarnInThreeStagesThenExplodeAndStartOver) {
    WaitAllDropped();
    // The stages are awaited in order, each wait starting where the last ended, so a skipped or
    // swapped picture runs into the step limit.
    for (const auto* picture : {&game->m_stream1Texture, &game->m_stream2Texture, &game->m_stream3Texture}) {
        ASSERT_TRUE(engine().RunUntil([&] { return overlay->texture() == *picture; }, 400));
        EXPECT_TRUE(overlay->IsEnabled());
    }
    ASSERT_TRUE(engine().RunUntil([&] { return boom->activeSelf(); }, 200));
    auto text = [&](int i) {
        return Rock(i).transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
    };
    EXPECT_FALSE(text(0)->IsEnabled());

    // The explosion going inactive marks the restart; everything checked below must already be
    // reset by that step.
    ASSERT_TRUE(engine().RunUntil([&] { return !boom->activeSelf(); }, 200));
    EXPECT_FALSE(overlay->IsEnabled());
    EXPECT_EQ(game->m_fExplodeTimer, 10.f);
    EXPECT_EQ(game->m_iNumOfRockPushed, 0);
    EXPECT_EQ(game->m_iCurrentRock, 0);
    for (int i = 0; i < 3; ++i) {
        // The comparison is exact, so the rocks must be put back at their start points, not moved
        // near them.
        EXPECT_EQ(Rock(i).transform()->position(), Vector3(kDropped.x, 11, kRockZ[i])) << i;
        EXPECT_TRUE(text(i)->IsEnabled());
        EXPECT_TRUE(game->EmptySpace[i]);
    }
    // The next round drops them again.
    ASSERT_TRUE(engine().RunUntil([&] { return Dropped(0); }, 600));
}

}  // namespace
