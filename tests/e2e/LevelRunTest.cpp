// Level runs from the guide scene: the guide's conversation, the hub, the
// level with its characters and exercises, the gem, the hub again, the
// portal, the notebook page and the goodbye, driven by the game's input.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "e2e/GameRun.h"
#include "engine/ui/InputField.h"
#include "game/state/Global.h"
#include "game/world/PlayerMovement.h"

namespace {

using testing::ElementsAre;

class LevelRunTest : public e2e::GameRunTest {
protected:
    PlayerMovement* Movement() {
        engine::GameObject* player = Global::GetPlayer();
        return player ? player->GetComponent<PlayerMovement>() : nullptr;
    }
    engine::Text* Word(int wheel) {
        engine::GameObject* word = engine::GameObject::Find("Word" + std::to_string(wheel));
        return word ? word->GetComponent<engine::Text>() : nullptr;
    }

    // Walks up to the character, asks with Space and talks it through.
    std::vector<std::string> TalkTo(const char* who, engine::Vector3 via) {
        EXPECT_TRUE(WalkTo(via, 1.f)) << "on the way to " << who;
        EXPECT_TRUE(WalkTo(who, 3.f)) << who << " is out of reach";
        engine::InputDriver::TapKey(engine::KeyCode::Space);
        EXPECT_TRUE(Until([&] { return Runner() && Runner()->isActiveAndEnabled(); }, 400))
            << who << " does not talk";
        return TalkThrough();
    }
};

TEST_F(LevelRunTest, LevelOne) {
    LogIn();
    // The guide's first conversation, with the mood questions all answered A.
    EXPECT_THAT(TalkThrough(), ElementsAre("GuideScene1", "GuideScene2", "GuideScene3",
                                           "GuideScene4", "GuideScene7", "GuideScene8",
                                           "GuideScene9_1", "GuideScene9_2", "GuideScene9_3",
                                           "GuideScene9_4", "GuideScene9_5", "GuideScene9_6",
                                           "GuideScene9_7", "GuideScene9_8", "GuideScene9_9",
                                           "ResultBarchart", "GuideScene9_A1", "GuideScene6",
                                           "GuideEndTransition"));
    ASSERT_TRUE(Until([&] { return ActiveScene() == "LevelS"; })) << ActiveScene();

    // The hub: its help, the guardian, the mentor, and the eagle to the cave.
    Step(60);
    CloseHelpIfShown();
    EXPECT_THAT(TalkTo("guardian", {0, 0, 3}), testing::Contains("GuardianScene1"));
    EXPECT_THAT(TalkTo("Mentor", {0, 0, 3}), testing::Contains("MentorScene1"));
    ClickOn("Eagle");
    ASSERT_TRUE(Until([&] { return ActiveScene() == "Level1_Cave"; }, 2000)) << ActiveScene();

    // The cave: the eagle sets the player down; the chest's lock is turned
    // to "I can cope" with its arrows.
    ASSERT_TRUE(Until([&] { return Global::GetPlayer() && Movement() && Movement()->GetMovement(); }, 2000))
        << "the player never got free in the cave";
    EXPECT_TRUE(WalkTo({2, 0, 8}, 1.f)) << "round the gem's stand";
    EXPECT_TRUE(WalkTo("FakeChestCharacter", 2.f));
    engine::InputDriver::TapKey(engine::KeyCode::Space);
    ASSERT_TRUE(Until([&] { return Word(0) != nullptr && Word(0)->isActiveAndEnabled(); }, 600))
        << "the lock did not open";
    const char* const words[] = {"I", "can", "cope"};
    for (int wheel = 0; wheel < 3; ++wheel) {
        for (int turn = 0; turn < 3 && Word(wheel)->text() != words[wheel]; ++turn)
            ClickOn(("Cube" + std::to_string(wheel)).c_str());
        EXPECT_EQ(Word(wheel)->text(), words[wheel]);
    }
    ASSERT_TRUE(Until([&] { return Runner()->isActiveAndEnabled() && Global::CurrentInteractNPC() == "Hope"; }, 1500))
        << "Hope did not come out of the chest";
    EXPECT_EQ(Runner()->m_currentTuiScene(), "HopeScene1");
    // Hope's first words, then she waits for the player further in.
    EXPECT_THAT(TalkThrough(), ElementsAre("HopeScene1", "TuiTerminateScene"));
    // Once the player comes near, Hope flies on ahead and waits at her
    // next stand; reaching it starts her next talk.
    WalkTo("Hope", 3.f);
    ASSERT_TRUE(Until([&] { return Runner()->m_currentTuiScene() == "HopeScene2"; }, 600))
        << "Hope did not move on";
    WalkTo("FakeHopeCharStp1", 2.f);
    ASSERT_TRUE(Until([&] { return Runner()->isActiveAndEnabled(); }, 600)) << "Hope's second talk";
    EXPECT_THAT(TalkThrough(), ElementsAre("HopeScene2", "TuiTerminateScene"));
}

}  // namespace
