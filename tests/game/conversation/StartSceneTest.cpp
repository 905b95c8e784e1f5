// Which scene a conversation starts at, per speaker and level, and what a
// runner remembers between conversations.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/Links.h"
#include "game/conversation/TalkScenes.h"
#include "game/state/Global.h"
#include "support/EngineFixture.h"

namespace {

class IceCaveDoor : public engine::Component, public IceCaveDoorFields {};
class CharacterInteraction : public engine::Component {};

class StartSceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override { Fresh(); }

    void Fresh() {
        RestartEngine();
        gui = engine::GameObject::Create("GUI");
        gui->SetActive(false);
        gui->AddComponent<LoadTalkSceneXMLData>();
        runner = gui->AddComponent<TalkScenes>();
        runner->SetEnabled(false);
        gui->SetActive(true);
    }

    // Starts a conversation with the speaker the way the approach does.
    void Talk(int level, const std::string& speaker) {
        Global::CurrentLevelNumber() = level;
        Global::CurrentInteractNPC() = speaker;
        runner->SetEnabled(false);
        runner->SetEnabled(true);
    }

    engine::GameObject* gui = nullptr;
    TalkScenes* runner = nullptr;
};

TEST_F(StartSceneTest, EachSpeakerStartsAtItsLevelsStartScene) {
    struct Case {
        int level;
        const char* speaker;
        bool hubVisited;
        const char* savePoint;
        const char* scene;     // m_currentScene after the enabling ("" untouched)
        const char* tuiScene;  // Hope's pointer ("" untouched)
        const char* remembered;
    };
    const Case cases[] = {
        {1, "guardian", false, "", "GuardianScene1", "", "guardian"},
        {1, "guardian", true, "", "", "", "guardian"},
        {1, "Mentor", false, "", "MentorScene1", "", "Mentor"},
        {1, "Mentor", true, "", "MentorScene4", "", "Mentor"},
        {1, "1npc", false, "", "RangerScene1", "", "1npc"},
        {1, "Hope", false, "", "", "HopeScene1", "Hope"},
        {1, "Hope", false, "L1GameMid1", "", "", "Hope"},
        {1, "Traveller", false, "", "TravellerScene1", "", "Traveller"},
        {2, "Mentor", true, "", "L2MentorScene5", "", "Mentor"},
        {2, "Hope", false, "", "", "L2HopeScene1", "Hope"},
        {2, "Cass", false, "", "L2CassScene1", "", "Cass"},
        {2, "Fireperson", false, "", "L2FireScene1", "", "Fireperson"},
        {2, "Yeti", false, "", "L2YetiScene1", "", "Yeti"},
        {2, "Fireperson2", false, "", "L2Fireman2Scene1", "", "Fireperson2"},
        {3, "Mentor", false, "", "L3MentorScene1", "", "Mentor"},
        {3, "npclava", false, "", "L3NpcScene1", "", "npclava"},
        {3, "Hope", false, "L3GameMid1", "", "", "Hope"},
        {3, "FakeTuiBeforeMiniGames", false, "", "", "L3HopeScene1", "Hope"},
        {3, "FirespiritA", false, "", "L3FirepspiritScene1", "", "FirespiritA"},
        {3, "FirespiritA", false, "L3GameMid2", "", "", "FirespiritA"},
        {3, "Cass", false, "", "L3CassScene1", "", "Cass"},
        {3, "npclava2", false, "", "L3Npc2Scene1", "", "npclava2"},
        {4, "Mentor", false, "", "L4MentorScene1", "", "Mentor"},
        {4, "Hope", false, "L4GameMid", "", "L4HopeScene1", "Hope"},
        {4, "Cass", false, "", "L4CassScene1", "", "Cass"},
        {4, "Cass_Top", false, "", "L4CassScene2", "", "Cass_Top"},
        {4, "Darro", false, "", "L4DarroScene1", "", "Darro"},
        {4, "Tavik3", false, "", "", "", "Tavik3"},
        {5, "Mentor", true, "", "L5MentorScene6", "", "Mentor"},
        {5, "Swampguy", false, "", "L5SwampguyScene1", "", "Swampguy"},
        {5, "Hope", false, "", "", "L5HopeScene1", "Hope"},
        {6, "Mentor", false, "", "L6MentorScene1", "", "Mentor"},
        {6, "Cass", false, "", "L6CassScene1", "", "Cass"},
        {6, "Gatekeeper_female", false, "", "L6WomanBridgeScene1", "", "Gatekeeper_female"},
        {6, "Hope", false, "", "", "L6HopeScene1", "Hope"},
        {6, "6_npc2", false, "", "L6TempleGuardianScene1", "", "6_npc2"},
        {7, "Mentor", true, "", "L7MentorScene3", "", "Mentor"},
        {7, "Traveller", false, "", "L7ExaminerScene1", "", "Traveller"},
        {7, "Hope", false, "L7GameMid", "", "L7HopeScene1", "Hope"},
        {7, "Swampguy", false, "", "L7GuardScene1", "", "Swampguy"},
        {7, "Girl", true, "", "L7PlayerScene1", "", "Guide"},
        {7, "Cass", false, "", "L7CassScene1", "", "Cass"},
        {7, "Darro", false, "", "L7DarroScene1", "", "Darro"},
        {7, "Fireperson", false, "", "L7CanyonDwellerScene1", "", "Fireperson"},
        {7, "KingOfGnats", false, "", "L7KogScene1", "", "KingOfGnats"},
        // No row for this speaker at this level: nothing chosen or read.
        {5, "Cass", false, "", "", "", "Guide"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.speaker + (c.hubVisited ? " visited" : "") +
                     " " + c.savePoint);
        Fresh();
        Global::levelStarted = true;  // the guide's own start is another test
        Global::LevelSVisited = c.hubVisited;
        Global::loadedSavePoint = c.savePoint;
        Talk(c.level, c.speaker);
        EXPECT_EQ(runner->GetCurrentScene(), c.scene);
        EXPECT_EQ(runner->m_currentTuiScene(), c.tuiScene);
        EXPECT_EQ(Global::TempTalkCharacter, c.remembered);
    }
}

TEST_F(StartSceneTest, StartingATalkSetsTheFlagsTheHubReads) {
    struct Case {
        int level;
        const char* speaker;
        bool hubVisited;
        bool talkedWithGuardian, talkedWithMentor, fireguy;
    };
    const Case cases[] = {
        {1, "guardian", false, true, false, false},
        {1, "guardian", true, false, false, false},
        {1, "Mentor", false, false, true, false},
        {4, "Mentor", false, false, true, false},
        {7, "Mentor", true, false, false, false},
        {2, "Fireperson", false, false, false, true},
        {2, "Fireperson", true, false, false, true},
        {2, "Cass", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.speaker + (c.hubVisited ? " visited" : ""));
        Fresh();
        Global::levelStarted = true;
        Global::LevelSVisited = c.hubVisited;
        // A mentor's return talk clears what the first one set.
        const bool mentorReturn = c.hubVisited && std::string(c.speaker) == "Mentor";
        runner->m_bTalkedWithMentor = mentorReturn;
        Global::m_bTalkedWithMentor = mentorReturn;
        Talk(c.level, c.speaker);
        EXPECT_EQ(runner->m_bTalkedWithGuardian, c.talkedWithGuardian);
        EXPECT_EQ(runner->m_bTalkedWithMentor, c.talkedWithMentor);
        EXPECT_EQ(Global::m_bTalkedWithMentor, c.talkedWithMentor);
        EXPECT_EQ(Global::Level2FireguyInteraction, c.fireguy);
    }
}

TEST_F(StartSceneTest, GuideStartsOncePerRun) {
    struct Case {
        const char* activeScene;
        bool hubVisited;
        const char* scene;
    };
    const Case cases[] = {
        {"GuideScene", false, "L3GuideScene1"},
        {"GuideScene", true, "L3GuideScene14"},
        {"LevelS", false, "L3GuideScene14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.activeScene) + (c.hubVisited ? " visited" : ""));
        Fresh();
        engine::Engine::Current().scenes().active.name = c.activeScene;
        Global::LevelSVisited = c.hubVisited;
        Talk(3, "Guide");
        EXPECT_EQ(runner->GetCurrentScene(), c.scene);
        EXPECT_TRUE(Global::levelStarted);

        runner->SetCurrentDialogue("L3GuideScene5");
        Talk(3, "Guide");
        EXPECT_EQ(runner->GetCurrentScene(), "L3GuideScene5");
    }
}

TEST_F(StartSceneTest, SecondTalkWithTheSameSpeakerResumesWhereItStood) {
    Global::levelStarted = true;
    Talk(5, "Mentor");
    EXPECT_EQ(runner->GetCurrentScene(), "L5MentorScene1");
    EXPECT_TRUE(runner->m_bTalkedWithMentor);
    runner->SetCurrentDialogue("L5MentorScene3");
    Talk(5, "Mentor");
    EXPECT_EQ(runner->GetCurrentScene(), "L5MentorScene3");

    // Another speaker and back restarts the first one.
    Talk(5, "Swampguy");
    Talk(5, "Mentor");
    EXPECT_EQ(runner->GetCurrentScene(), "L5MentorScene1");
}

TEST_F(StartSceneTest, NamingASceneAfterEnablingWins) {
    Global::levelStarted = true;
    Talk(7, "Cass");
    runner->SetCurrentDialogue("L7CassScene2");
    EXPECT_EQ(runner->GetCurrentScene(), "L7CassScene2");
    EXPECT_EQ(runner->GetPreviousScene(), "L7CassScene1");
}

TEST_F(StartSceneTest, LevelTwoSpecialCases) {
    Global::levelStarted = true;
    // Cass restarts at every enabling, unless the fire-person hand-off runs.
    Talk(2, "Cass");
    runner->SetCurrentDialogue("L2CassScene3");
    Talk(2, "Cass");
    EXPECT_EQ(runner->GetCurrentScene(), "L2CassScene1");
    runner->SetCurrentDialogue("L2CassScene1_2");
    Talk(2, "Cass");
    EXPECT_EQ(runner->GetCurrentScene(), "L2CassScene1_2");

    // Hope keeps her pointer while the player carries the door's fire.
    Fresh();
    Global::levelStarted = true;
    engine::Engine::Current().scenes().active.name = "Level2_Ice";
    engine::GameObject* root = engine::GameObject::Create("Level2");
    engine::GameObject* door = engine::GameObject::Create("_[id]32003_door", root->transform());
    door->AddComponent<IceCaveDoor>()->m_bGotL2OpenDoorFire = true;
    Talk(2, "Hope");
    EXPECT_EQ(runner->m_currentTuiScene(), "");

    // The fire person re-arms Cass and marks its talk as begun.
    Fresh();
    Global::levelStarted = true;
    engine::GameObject* cass = engine::GameObject::Create("Cass");
    auto* approach = cass->AddComponent<CharacterInteraction>();
    approach->SetEnabled(false);
    Talk(2, "Fireperson");
    EXPECT_TRUE(approach->IsEnabled());
    EXPECT_TRUE(Global::Level2FireguyInteraction);
}

TEST_F(StartSceneTest, LevelSevenPlayerRestartsEveryTime) {
    Global::levelStarted = true;
    Talk(7, "Girl");
    runner->SetCurrentDialogue("L7PlayerScene2");
    Talk(7, "Girl");
    EXPECT_EQ(runner->GetCurrentScene(), "L7PlayerScene1");
    EXPECT_EQ(Global::TempTalkCharacter, "Guide");
}

TEST_F(StartSceneTest, FilesAreReferencedAtWakingAndAtEveryEnablingAboveLevelOne) {
    engine::CapturedLog log;
    Global::levelStarted = true;
    Talk(1, "Traveller");
    EXPECT_EQ(log.Count("conversation data is loaded!"), 0);
    Talk(4, "Darro");
    EXPECT_EQ(log.Count("Level 4 conversation data is loaded!"), 1);
}

TEST_F(StartSceneTest, FirstFrameKeepsOnlyTheCurrentLevelsInterfaceObject) {
    Global::CurrentLevelNumber() = 5;
    for (int n = 1; n <= 7; ++n) {
        engine::GameObject::Create("L" + std::to_string(n) + "GUI", gui->transform());
    }
    Talk(5, "Swampguy");
    Step();
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(Global::GUIObjects[n - 1]);
        EXPECT_EQ(Global::GUIObjects[n - 1]->activeSelf(), n == 5);
    }
}

}  // namespace
