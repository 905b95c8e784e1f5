// The end of a character's conversation: the common closing steps and the
// consequence of each level's rows, driven through the conversation runner.

#include <functional>
#include <string>

#include "LevelsFixture.h"
#include "engine/core/Log.h"
#include "game/exercises/BarrelGame.h"
#include "game/levels/Links.h"
#include "game/levels/TerminateTalkScene.h"
#include "game/state/Global.h"
#include "game/world/CharacterInteraction.h"
#include "game/world/CharacterWalkAway.h"
#include "game/world/FireSpritFlyAway.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "game/world/Links.h"

namespace {

// Stand-ins under the real class names of components built elsewhere.
class PushRockMiniGame : public engine::Component, public PushRockMiniGameLink {
public:
    // The rock giver's row turns on this number: at the default 0 the talk opens the rock game, at
    // 1 it ends the talks instead.
    int NumOfRockPushed() const override { return pushed; }
    int pushed = 0;
};
// Needs no members, since the row that uses it looks at nothing but its enabled flag.
class GetGem : public engine::Component {};
// The flags the level 7 rows read, m_bCassFirstTalkFinished and m_bPickTavikStarted, are not
// declared here but come in with LevelSevenScriptFields.
class LevelSevenScript : public engine::Component, public LevelSevenScriptFields {
public:
    void StartHelpTimer() override {}
};
class Lv7CatchTavik : public engine::Component, public Lv7CatchTavikLink {
public:
    // Leaves a mark instead of starting a round, so a row can tell that the call was made without
    // playing the catch game.
    void ArmNewRound() override { armed = true; }
    bool armed = false;
};
class Lv7CliffCutScene : public engine::Component, public Lv7CliffCutSceneLink {
public:
    void MoveToRock() override { moving = true; }
    bool moving = false;
};
class LevelSScript : public engine::Component, public LevelSScriptLink {
public:
    // The group is handed out through a reference set by the test, which lets the handler reach it
    // while it is inactive.
    engine::GameObject* NPCsOnLevels() const override { return group.Get(); }
    engine::Ref<engine::GameObject> group;
};
class GetAroundTavik : public engine::Component, public GetAroundTavikLink {
public:
    engine::GameObject* GardianObject() const override { return guardian.Get(); }
    engine::Ref<engine::GameObject> guardian;
};

// Gives null when no object of that name is found. The rows use the result without a check, so
// their arrange step has to build the object first.
template <class T>
T* On(const char* object) {
    engine::GameObject* o = engine::GameObject::Find(object);
    return o ? o->GetComponent<T>() : nullptr;
}

class TerminateTalkSceneTest : public LevelsTest {
protected:
    // The base SetUp goes first because it provides gui. The handler starts switched off, so
    // whatever it does in a test comes from the conversation's end and not from being added.
    void SetUp() override {
        LevelsTest::SetUp();
        handler = gui->AddComponent<TerminateTalkScene>();
        handler->SetEnabled(false);
    }

    // Rebuilds the whole world within one test. Pointers taken before the call, handler among
    // them, belong to the old world; SetUp assigns handler again.
    void Fresh() {
        RestartEngine();
        SetUp();
    }

    // A character of that name who can be talked to, with its walk-away.
    engine::GameObject* Character(const std::string& name) {
        engine::GameObject* c = engine::GameObject::Create(name);
        // Interacting starts out true so that the closing steps have something to clear; left at
        // false, the check that it ends up false would prove nothing.
        c->AddComponent<CharacterInteraction>()->Interacting = true;
        c->AddComponent<CharacterWalkAway>();
        return c;
    }

    // The partner's conversation at `scene` ends with Next.
    void EndConversation(int level, const std::string& partner, const std::string& scene) {
        // The loaded file holds one scene whose next entry is ImagTerminateTalkScene. It must be
        // loaded before Begin names that scene. Asking the reader for the next scene is then
        // enough to run the closing steps, so tests check the outcome right after this call
        // without a step of their own.
        Load("<t>" + Scene(scene, partner, "ImagTerminateTalkScene") + "</t>");
        Begin(level, partner, scene);
        // The runner takes its Next: the switch table ends the conversation.
        reader->GetNextSceneName(scene);
    }

    TerminateTalkScene* handler = nullptr;
};

TEST_F(TerminateTalkSceneTest, ClosingTheConversationFreesThePlayerAndMarksThePartnerDone) {
    Level(1, {});
    engine::GameObject* npc = Character("1npc");
    EndConversation(1, "1npc", "L1NpcScene3");

    // The name of the scene just closed is kept.
    EXPECT_EQ(Global::PreviousSceneName, "L1NpcScene3");
    EXPECT_FALSE(runner->IsEnabled());
    // The handler is off again by the time the call returns: an ordinary ending is done in one go
    // and leaves nothing to run in later frames.
    EXPECT_FALSE(handler->IsEnabled());
    EXPECT_FALSE(camera->m_bCameraLookAt);
    EXPECT_EQ(movement->calls.back(), "free:TerminateTalkScene2");
    auto* talk = npc->GetComponent<CharacterInteraction>();
    // Two separate flags: Interacted says the talk has taken place, Interacting that it is going
    // on. The end sets the first and clears the second.
    EXPECT_TRUE(talk->Interacted());
    EXPECT_FALSE(talk->Interacting);
    EXPECT_EQ(TerminateTalkScene::interactObject.Get(), npc);
    EXPECT_FALSE(canvas->textShowing());
}

TEST_F(TerminateTalkSceneTest, SelfTalkKeepsThePreviousPartner) {
    Level(7, {});
    engine::GameObject* cass = Character("Cass");
    EndConversation(7, "Cass", "L7CassScene9");
    // A precondition for the second half: unless Cass is the stored partner by now, the last check
    // could not show that a talk with oneself keeps her.
    ASSERT_EQ(TerminateTalkScene::interactObject.Get(), cass);
    // "Boy" is the player's own character, so this ending has no new partner to store.
    EndConversation(7, "Boy", "L7PlayerScene1");
    EXPECT_EQ(TerminateTalkScene::interactObject.Get(), cass);
}

TEST_F(TerminateTalkSceneTest, PartnerMissingIsLoggedAndTheTableStillRuns) {
    engine::CapturedLog log;
    // No Swampguy is created, so the look-up of the partner fails. The barrel game must be
    // released all the same, since that consequence depends on the level and the scene name and
    // not on the partner object.
    Level(5, {});
    auto* barrels = engine::GameObject::Create("BarrelGame")->AddComponent<BarrelGame>();
    EndConversation(5, "Swampguy", "L5GuardScene4");
    EXPECT_TRUE(barrels->m_bCanPlay);
    EXPECT_TRUE(log.Contains("Interact object is null"));
}

// Declared ahead because the two types need each other: the functions in RowCase take the fixture,
// and the fixture's Run takes a RowCase.
class ConsequenceRowsTest;

struct RowCase {
    // Used just as the trace label that tells which row failed; level, partner and scene are what
    // pick the consequence.
    const char* name;
    int level;
    const char* partner;
    const char* scene;
    // Runs in a fresh world before the conversation, and has to call Level itself because Run does
    // not. Its counterpart, check, runs straight after the ending.
    std::function<void(ConsequenceRowsTest&)> arrange;
    std::function<void(ConsequenceRowsTest&)> check;
};

// The rows are lambdas that work on a reference to this class from inside a test class derived
// from it. C++ does not let them reach protected members that way, so the using lines and small
// accessors make public what the rows need.
class ConsequenceRowsTest : public TerminateTalkSceneTest {
public:
    using TerminateTalkSceneTest::Character;
    using TerminateTalkSceneTest::Level;
    TerminateTalkScene* Handler() { return handler; }
    TalkScenes* Runner() { return runner; }
    stand_in::CameraMovement* Camera() { return camera; }
    stand_in::PlayerMovement* Movement() { return movement; }
    HopeTalk* Hope() { return hope; }
    void Step() { TerminateTalkSceneTest::Step(); }
    void Run(const RowCase& c) {
        // The restart keeps one row from feeding the next. For example, the second row leaves
        // m_giveAwayObjName at "Ember" and the third expects it empty, which holds only if the old
        // value is gone. The log is cleared after the rebuild, so messages from setting up do not
        // count for the row.
        Fresh();
        log.Clear();
        c.arrange(*this);
        EndConversation(c.level, c.partner, c.scene);
        c.check(*this);
    }
    // Lives as long as the test and so spans the restarts between rows; Run empties it each time.
    engine::CapturedLog log;
};

bool Walking(const char* name) {
    engine::GameObject* c = engine::GameObject::Find(name);
    // A missing character counts as not walking. One that exists must have a CharacterWalkAway,
    // which Character adds, since the component is used without a check.
    return c && c->GetComponent<CharacterWalkAway>()->m_bMovingToTarget;
}

TEST_F(ConsequenceRowsTest, EachRowDoesWhatTheConversationDecided) {
    using T = ConsequenceRowsTest;
    // The ids given to Level are the points that exist in that row's level. The row passing an
    // empty list for Cass at level 6 shows the other side: the walk to 24334 is logged and
    // skipped.
    const RowCase cases[] = {
        {"yeti gives the shield", 2, "Yeti", "L2YetiScene3",
         [](T& t) { t.Level(2, {"22004"}); t.Character("Yeti"); },
         [](T& t) {
             // The last camera call tells how the hand-over is shown: "snap" here, "fly" for the
             // second fire person's gem.
             EXPECT_EQ(t.Camera()->calls.back(), "snap");
             // A hand-over is described through Global: what is given, who gives it, who takes it
             // and the animation for taking.
             EXPECT_EQ(Global::m_giveAwayObjName, "Shield");
             EXPECT_EQ(Global::m_giveAwayNPCName, "Yeti");
             EXPECT_EQ(Global::m_pickNPCName, "Boy");
             EXPECT_EQ(Global::m_PickAniName, "take");
         }},
        {"cass passes the ember on once the fire talk started", 2, "Cass", "L2CassScene1_2",
         [](T& t) {
             t.Level(2, {"22423"});
             t.Character("Cass");
             t.Character("Fireperson");
             // This flag decides the row. The next one plays the same scene without it, and
             // nothing is handed over.
             t.Runner()->m_bCassFiremanTalkStart = true;
             // A player other than the "Boy" of the other rows shows that the taker is read from
             // CurrentPlayerName and is not a fixed name.
             Global::CurrentPlayerName = "Girl";
         },
         [](T&) {
             EXPECT_EQ(Global::m_giveAwayObjName, "Ember");
             EXPECT_EQ(Global::m_pickNPCName, "Girl");
             EXPECT_FALSE(engine::GameObject::Find("Fireperson")->GetComponent<CharacterInteraction>()->IsEnabled());
         }},
        {"cass without the fire talk hands nothing", 2, "Cass", "L2CassScene1_2",
         [](T& t) { t.Level(2, {}); t.Character("Cass"); },
         [](T&) { EXPECT_EQ(Global::m_giveAwayObjName, ""); }},
        {"the fire spirit calls hope", 3, "FirespiritA", "L3FirepspiritScene1_1_3",
         [](T& t) { t.Level(3, {"33044"}); },
         [](T& t) {
             // One ending leads into another talk here: Hope sets off, becomes the partner, and
             // the runner is on again at Hope's scene, although the closing steps had switched it
             // off.
             EXPECT_TRUE(t.Hope()->m_bMovingToTarget);
             EXPECT_EQ(Global::CurrentInteractNPC(), "Hope");
             EXPECT_TRUE(t.Runner()->IsEnabled());
             EXPECT_EQ(t.Runner()->m_currentTuiScene(), "L3HopeScene5");
         }},
        {"the fire spirit's last scene wakes the gem", 3, "FirespiritA", "L3FirepspiritScene2",
         [](T& t) {
             t.Level(3, {"33055"});
             engine::GameObject::Create("Gem3")->AddComponent<GetGem>()->SetEnabled(false);
         },
         [](T& t) {
             EXPECT_EQ(t.Runner()->m_currentTuiScene(), "L3HopeScene7");
             EXPECT_TRUE(engine::GameObject::Find("Gem3")->GetComponent<GetGem>()->IsEnabled());
         }},
        {"another fire spirit scene does nothing more", 3, "FirespiritA", "L3FirepspiritScene9",
         [](T& t) { t.Level(3, {"33044"}); },
         [](T& t) {
             // The scene name is not one the table acts on, so the common closing is all that
             // happens: Hope stays and the runner remains off.
             EXPECT_FALSE(t.Hope()->m_bMovingToTarget);
             EXPECT_FALSE(t.Runner()->IsEnabled());
         }},
        {"no rock pushed yet opens the rock game", 3, "npclava2", "L3Npc2Scene1",
         [](T& t) {
             t.Level(3, {});
             t.Character("npclava2");
             engine::GameObject::Create("RockGame")->AddComponent<PushRockMiniGame>()->SetEnabled(false);
         },
         [](T&) {
             EXPECT_TRUE(engine::GameObject::Find("RockGame")->GetComponent<PushRockMiniGame>()->IsEnabled());
             EXPECT_TRUE(engine::GameObject::Find("npclava2")->GetComponent<CharacterInteraction>()->IsEnabled());
         }},
        {"a pushed rock ends the rock giver's talks", 3, "npclava2", "L3Npc2Scene1",
         [](T& t) {
             t.Level(3, {});
             t.Character("npclava2");
             auto* game = engine::GameObject::Create("RockGame")->AddComponent<PushRockMiniGame>();
             // One rock is enough to flip the outcome of the row above, with the same partner and
             // scene: the game stays shut and the rock giver can no longer be talked to.
             game->pushed = 1;
             game->SetEnabled(false);
         },
         [](T& t) {
             EXPECT_FALSE(engine::GameObject::Find("RockGame")->GetComponent<PushRockMiniGame>()->IsEnabled());
             EXPECT_FALSE(engine::GameObject::Find("npclava2")->GetComponent<CharacterInteraction>()->IsEnabled());
             EXPECT_EQ(t.Movement()->calls.back(), "free:TerminateTalkScene3");
         }},
        {"darro walks off", 4, "Darro", "L4DarroScene1_1",
         [](T& t) { t.Level(4, {"34014"}); t.Character("Darro"); },
         [](T&) { EXPECT_TRUE(Walking("Darro")); }},
        {"cass on top sends cass off", 4, "Cass_Top", "L4CassScene1_2",
         [](T& t) { t.Level(4, {"24334"}); t.Character("Cass"); t.Character("Cass_Top"); },
         [](T&) { EXPECT_TRUE(Walking("Cass")); }},
        {"a walk to a point the level lacks is skipped", 6, "Cass", "L6CassScene1_2",
         [](T& t) { t.Level(6, {}); t.Character("Cass"); },
         [](T& t) {
             EXPECT_FALSE(Walking("Cass"));
             EXPECT_TRUE(t.log.Contains("no point 24334"));
         }},
        {"the guard leaves", 7, "Swampguy", "L7GuardScene2",
         [](T& t) { t.Level(7, {"37038"}); t.Character("Swampguy"); },
         [](T& t) {
             EXPECT_TRUE(Walking("Swampguy"));
             EXPECT_TRUE(t.Handler()->m_bSwapGuyWalkingAway);
         }},
        {"the second fire person hands over the gem", 2, "Fireperson2", "L2Fireman2Scene3",
         [](T& t) { t.Level(2, {"22006"}); t.Character("Fireperson2"); },
         [](T& t) {
             EXPECT_EQ(Global::m_giveAwayObjName, "Gem2");
             EXPECT_EQ(Global::m_giveAwayNPCName, "Fireperson2");
             EXPECT_EQ(Global::m_pickNPCName, "Boy");
             EXPECT_EQ(t.Camera()->calls.back(), "fly");
         }},
        {"the fire spirit flies off and the fountains go", 3, "FirespiritA", "L3FirepspiritScene1_1_1_1_1_1",
         [](T& t) {
             t.Level(3, {"33038", "33044"});
             // Built without Character, as the fire spirit leaves by its own FireSpritFlyAway and
             // not by a CharacterWalkAway.
             engine::GameObject::Create("FirespiritA")->AddComponent<FireSpritFlyAway>();
             engine::GameObject::Create("Fountains");
         },
         [](T& t) {
             EXPECT_TRUE(On<FireSpritFlyAway>("FirespiritA")->m_bMovingToTarget);
             EXPECT_EQ(t.Runner()->m_currentTuiScene(), "L3HopeScene3");
             EXPECT_TRUE(t.Hope()->m_bMovingToTarget);
             // The fountains are looked for one step later, so their removal may take until the
             // next frame; the checks above hold at once.
             t.Step();
             EXPECT_EQ(engine::GameObject::Find("Fountains"), nullptr);
         }},
        {"cass walks off at level 3", 3, "Cass", "L3CassScene1_2",
         [](T& t) { t.Level(3, {"24334"}); t.Character("Cass"); }, [](T&) { EXPECT_TRUE(Walking("Cass")); }},
        {"cass walks off at level 4", 4, "Cass", "L4CassScene1_2",
         [](T& t) { t.Level(4, {"24334"}); t.Character("Cass"); }, [](T&) { EXPECT_TRUE(Walking("Cass")); }},
        {"cass walks off at level 6", 6, "Cass", "L6CassScene1_2",
         [](T& t) { t.Level(6, {"24334"}); t.Character("Cass"); }, [](T&) { EXPECT_TRUE(Walking("Cass")); }},
        {"cass's first level 7 talk", 7, "Cass", "L7CassScene1_1",
         [](T& t) {
             t.Level(7, {});
             t.Character("Cass");
             // The script goes on the Level7 object, which is expected to exist once Level(7) has
             // run; that call therefore has to come first.
             engine::GameObject::Find("Level7")->AddComponent<LevelSevenScript>();
         },
         [](T&) { EXPECT_TRUE(On<LevelSevenScript>("Level7")->m_bCassFirstTalkFinished); }},
        {"cass starts the catch game", 7, "Cass", "L7CassScene2",
         [](T& t) {
             t.Level(7, {});
             t.Character("Cass");
             engine::GameObject::Find("Level7")->AddComponent<LevelSevenScript>();
             engine::GameObject::Create("CatchTaviks")->AddComponent<Lv7CatchTavik>();
         },
         [](T&) {
             EXPECT_TRUE(On<Lv7CatchTavik>("CatchTaviks")->armed);
             EXPECT_TRUE(On<LevelSevenScript>("Level7")->m_bPickTavikStarted);
         }},
        {"the king gives up his gem", 7, "KingOfGnats", "L7KogScene2_2_1_1_1_2",
         [](T& t) {
             t.Level(7, {"27011"});
             t.Character("KingOfGnats");
             // The gem starts out unseen, with its renderer off, so the check that it is on
             // afterwards shows the hand-over made it visible.
             engine::GameObject::Create("Gem7")->AddComponent<engine::MeshRenderer>()->SetEnabled(false);
         },
         [](T& t) {
             EXPECT_EQ(Global::m_giveAwayObjName, "Gem7");
             EXPECT_EQ(Global::m_giveAwayNPCName, "KingOfGnats");
             EXPECT_EQ(Global::m_pickNPCName, "Boy");
             EXPECT_EQ(t.Camera()->calls.back(), "snap");
             EXPECT_TRUE(On<engine::MeshRenderer>("Gem7")->IsEnabled());
         }},
        {"darro leads to the rock", 7, "Darro", "L7DarroScene1",
         [](T& t) {
             t.Level(7, {});
             t.Character("Darro");
             engine::GameObject::Find("Level7")->AddComponent<Lv7CliffCutScene>();
         },
         [](T&) { EXPECT_TRUE(On<Lv7CliffCutScene>("Level7")->moving); }},
        {"the mentor's farewell in the hub", 7, "Mentor", "L7MentorScene6",
         [](T& t) {
             t.Level(7, {});
             t.Character("Mentor");
             engine::GameObject* hub = engine::GameObject::Create("LevelS");
             engine::GameObject* group = engine::GameObject::Create("NPCsOnLevels");
             // The group and the guardian both start inactive. Finding them by name afterwards is
             // the test's sign that the farewell switched them on.
             group->SetActive(false);
             hub->AddComponent<LevelSScript>()->group = group;
             engine::GameObject* guardian = t.Character("guardian");
             guardian->SetActive(false);
             hub->AddComponent<GetAroundTavik>()->guardian = guardian;
             // The source gets no clip here. The handler owns the music, so the name "farewell" on
             // the source shows that the clip was passed across before it was played.
             engine::GameObject::Create("GUI Text")->AddComponent<engine::AudioSource>();
             t.Handler()->m_aLevel7CutSceneMusic = std::make_shared<engine::AudioClip>("farewell", 30.f);
         },
         [](T&) {
             EXPECT_TRUE(engine::GameObject::Find("NPCsOnLevels") != nullptr);
             engine::GameObject* guardian = engine::GameObject::Find("guardian");
             ASSERT_NE(guardian, nullptr);
             // The guardian is brought back to be seen, not to be talked to.
             EXPECT_FALSE(guardian->GetComponent<CharacterInteraction>()->IsEnabled());
             auto* music = On<engine::AudioSource>("GUI Text");
             EXPECT_TRUE(music->isPlaying());
             EXPECT_EQ(music->clip()->name(), "farewell");
         }},
        {"the examiner seats the player", 7, "Traveller", "L7ExaminerScene2_1",
         [](T& t) { t.Level(7, {"37004", "37001"}); t.Character("Traveller"); },
         [](T& t) {
             ASSERT_EQ(t.Movement()->walks.size(), 1u);
             // Points are set 10 units apart along x in the order listed, so 37004 lies at x = 10
             // and 37001 at x = 20. The player is sent to the first and walks once.
             EXPECT_EQ(t.Movement()->walks[0], engine::Vector3(10, 1, 0));
         }},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The checks inside a row do not stop the loop when they fail, so one run reports each
        // failing row by its name.
        Run(c);
    }
}

TEST_F(TerminateTalkSceneTest, CanyonDwellerKeepsThePlayerInTheDarkOnceTheWalkEnds) {
    Level(7, {"37039"});
    Character("Fireperson");
    engine::GameObject::Create("Fireperson_seated0");
    EndConversation(7, "Fireperson", "L7CanyonDwellerScene2_1");
    // The walk is ordered at once, but the freeze has to wait for its end. That is why the handler
    // stays on here, where an ordinary ending switches it off.
    EXPECT_EQ(movement->walks.size(), 1u);
    EXPECT_TRUE(handler->IsEnabled());
    EXPECT_TRUE(handler->m_bPlayerStayInDark);
    Step();
    EXPECT_EQ(movement->calls.back(), "freeze:TerminateTalkScene");
    EXPECT_FALSE(handler->m_bPlayerStayInDark);
    EXPECT_TRUE(handler->IsEnabled());
}

TEST_F(TerminateTalkSceneTest, HopesLevelThreeCallsKeepTheRunnerOn) {
    Level(3, {});
    Character("Cass");
    // Hope's call is put in place as the current scene, and the conversation is then set up by
    // hand instead of through EndConversation.
    runner->m_currentTuiScene() = "L3HopeScene5";
    Load("<t>" + Scene("L3CassScene4", "Cass", "ImagTerminateTalkScene") + "</t>");
    Global::CurrentInteractNPC() = "Cass";
    // Switched on by hand so that the last check means something: the first test's ending turns
    // the runner off, and this one has to leave it on.
    runner->SetEnabled(true);
    runner->SetCurrentDialogue("L3CassScene4");
    reader->GetNextSceneName("L3CassScene4");
    EXPECT_TRUE(runner->IsEnabled());
}

}  // namespace
