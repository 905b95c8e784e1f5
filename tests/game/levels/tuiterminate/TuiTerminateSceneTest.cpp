// Hope's follow-up scripts: each of her scenes ends with Next through the
// conversation runner and hands off to the level's member, whose scene
// table then runs. The runner stores the member's name in Hope's pointer
// after the hand-off, so a row's own pointer is seen only by what the
// member does with it (or, at level 1, by its per-frame step).

#include <functional>
#include <string>
#include <vector>

#include "../LevelsFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/conversation/Links.h"
#include "game/levels/Links.h"
#include "game/levels/detecttuiflydown/DetectTuiFlyDown.h"
#include "game/levels/level7/L7WeatherChange.h"
#include "game/levels/level7/Lv7CliffCutScene.h"
#include "game/levels/level7/Lv7KingOfGnats.h"
#include "game/levels/tuiterminate/TuiTerminateScene.h"
#include "game/state/Global.h"
#include "game/world/CharacterInteraction.h"
#include "game/world/GnatsInteraction.h"
#include "game/world/Inventory.h"

namespace {

// Stand-ins, under their real class names, of what the rows set.
class GetGem : public engine::Component {};
class PlayerFreeze : public engine::Component {};
// Carries the door's flags from both field interfaces, so one component serves whichever of them a
// script looks for. The highlight call is accepted and ignored.
class IceCaveDoor : public engine::Component, public IceCaveDoorFields, public IceCaveDoorLevelFields {
public:
    void toggleDoorHighlight(bool) override {}
};
// Records that the game was started, which is the whole effect the rocks row looks for.
class PushRockMiniGame : public engine::Component, public PushRockMiniGameCalls {
public:
    void StartGame() override { started = true; }
    bool started = false;
};
class L4StepsMiniGame : public engine::Component, public L4StepsMiniGameFields {};
class BarrelGame : public engine::Component, public BarrelGameFields {};
class Level5MiniGame2 : public engine::Component, public Level5MiniGame2Fields {};
// Remembers the guard flag and keeps the minigame indexes in call order, so a test can tell one
// start from a repeated one.
class LevelSixScript : public engine::Component, public LevelSixScriptFlowLink {
public:
    void SetDoneWithGuard(bool done) override { doneWithGuard = done; }
    void MiniGameEnable(int index) override { minigames.push_back(index); }
    bool doneWithGuard = false;
    std::vector<int> minigames;
};
// Indexed by level - 1. The same names serve as component lookup keys, as the tags under which
// members free the player, and as the pointer the runner leaves behind after a hand-off.
constexpr const char* kMembers[] = {"TuiTerminateScene",   "L2TuiTerminateScene",
                                    "L3TuiTerminateScene", "L4TuiTerminateScene",
                                    "L5TuiTerminateScene", "L6TuiTerminateScene",
                                    "L7TuiTerminateScene"};

// Puts the seven members on their level objects, asleep, and offers two ways to wake one:
// EndHopeScene goes through the conversation runner, EnableWithPointer goes around it. The
// runner's way overwrites the scene pointer afterwards; the direct way leaves what the member
// wrote there readable.
class TuiTerminateSceneTest : public LevelsTest {
public:
    void SetUp() override {
        LevelsTest::SetUp();
        // The level objects are switched off before the members are added, so that no enabling
        // step runs while the fixture is still being built.
        for (engine::GameObject* level : levelGui) level->SetActive(false);
        AddAsleep<TuiTerminateScene>(0);
        AddAsleep<L2TuiTerminateScene>(1);
        AddAsleep<L3TuiTerminateScene>(2);
        AddAsleep<L4TuiTerminateScene>(3);
        AddAsleep<L5TuiTerminateScene>(4);
        AddAsleep<L6TuiTerminateScene>(5);
        AddAsleep<L7TuiTerminateScene>(6);
    }

    template <class T>
    void AddAsleep(int index) {
        // The index counts from 0 here, while Member and MemberAs take the level number, which
        // counts from 1.
        levelGui[index]->AddComponent<T>()->SetEnabled(false);
    }

    engine::Component* Member(int level) {
        return levelGui[level - 1]->GetComponent(kMembers[level - 1]);
    }
    template <class T>
    T* MemberAs(int level) {
        // Gives null when the member is not a T, so callers can ask for a shared base such as
        // TuiFollowUp as well as for the concrete class.
        return dynamic_cast<T*>(Member(level));
    }

    // A character of that name who can be talked to, far from the player
    // so that it starts no talk of its own.
    engine::GameObject* Character(const std::string& name) {
        engine::GameObject* c = engine::GameObject::Create(name);
        c->transform()->SetPosition({500, 0, 500});
        // Set up front so that a test can see the hand-off clear it.
        c->AddComponent<CharacterInteraction>()->Interacting = true;
        return c;
    }

    // Hope's scene `pointer`, heading to `headTo`, ends with Next.
    void EndHopeScene(int level, const std::string& pointer, const std::string& headTo) {
        // With an empty headTo the element is left out altogether, which is how a scene without a
        // head-to point is made. Otherwise the id has to be one of the points the test passed to
        // Level.
        const std::string head =
            headTo.empty() ? "" : "<object name=\"InteractObjectsHeadTo\">" + headTo + "</object>";
        Load("<t>" + Scene(pointer, "Hope", std::string("Imag") + kMembers[level - 1], head) + "</t>");
        Begin(level, "Hope", pointer);
        PressNext();
    }

    // The member enabled directly, as a component that re-runs it does.
    void EnableWithPointer(int level, const std::string& pointer) {
        // Level and pointer are set before enabling because the enabling step picks its row by the
        // pointer.
        Global::CurrentLevelNumber() = level;
        runner->m_currentTuiScene() = pointer;
        Member(level)->SetEnabled(true);
    }

    // Gives each pass of a table loop a new world. Component and object pointers taken before this
    // call must not be used after it.
    void Fresh() {
        RestartEngine();
        SetUp();
    }

    bool Freed(const std::string& tag) const { return movement->Count("free:" + tag) > 0; }
    engine::Vector3 HopeTarget() const { return hope->m_vTargetPosition; }

    engine::CapturedLog log;
};

// ---- the enabling step every member runs ----

struct CommonCase {
    // The pointers are in no scene table, so what is left to see is the step the members share.
    // The frees column says whether the player is freed under the member's own class name, and
    // staysEnabled whether the member is still on afterwards.
    int level;
    const char* pointer;  // in no table
    bool frees;
    bool staysEnabled;
    const char* logLine;
};

TEST_F(TuiTerminateSceneTest, EveryMemberClosesTheTalkAndSendsHopeToTheHeadToPoint) {
    // Level 1 has to stay first. Its log line is contained in the lines of the other levels and
    // the log is not cleared between cases, so in a later place the check would pass on another
    // member's line.
    const CommonCase cases[] = {
        {1, "HopeScene9", true, true, "Terminated Tui scene is enabled!"},
        {2, "L2HopeScene9", true, true, "Level 2 Terminated Tui scene is enabled!"},
        {3, "L3HopeScene9", true, false, "Level 3 Terminated Tui scene is enabled!"},
        {4, "L4HopeScene9", true, false, "Level 4 Terminated Tui scene is enabled!"},
        {5, "L5HopeScene9", true, false, "Level 5 Terminated Tui scene is enabled!"},
        {6, "L6HopeScene9_9", false, true, "Level 6 Terminated Tui scene is enabled!"},
        {7, "L7HopeScene9", true, true, "Level 7 Terminated Tui scene is enabled!"},
    };
    for (const CommonCase& c : cases) {
        SCOPED_TRACE(kMembers[c.level - 1]);
        Fresh();
        Level(c.level, {"39999"});
        EndHopeScene(c.level, c.pointer, "39999");
        EXPECT_FALSE(runner->IsEnabled());
        EXPECT_FALSE(camera->m_bCameraLookAt);
        EXPECT_EQ(Freed(kMembers[c.level - 1]), c.frees);
        // The head-to id is copied into the member even where no flight starts, because a row may
        // use it later.
        EXPECT_EQ(MemberAs<TuiFollowUp>(c.level)->tuiFlyHeadToID, "39999");
        // Levels 6 and 7 fly her at once; the others only in their rows.
        EXPECT_EQ(hope->m_bMovingToTarget, c.level >= 6);
        EXPECT_EQ(Member(c.level)->IsEnabled(), c.staysEnabled);
        EXPECT_TRUE(log.Contains(c.logLine));
        // The runner stores this name after the member's enabling step, so a pointer written
        // during that step cannot be seen here.
        EXPECT_EQ(runner->m_currentTuiScene(), kMembers[c.level - 1]);
    }
}

TEST_F(TuiTerminateSceneTest, TriggerCharactersThatOpenedTheTalkAreSwitchedOff) {
    Level(3, {});
    engine::GameObject* fake = Character("FakeTuiVocanoStart");
    // The global names the character whose trigger opened the talk; the member finds it through
    // this name, not through Hope.
    Global::m_sCurrentFakeNPC = "FakeTuiVocanoStart";
    EndHopeScene(3, "L3HopeScene3", "");
    auto* talk = fake->GetComponent<CharacterInteraction>();
    EXPECT_FALSE(talk->IsEnabled());
    EXPECT_TRUE(talk->Interacted());
    EXPECT_FALSE(talk->Interacting);
    // A scene without a head-to point leaves Hope where she is.
    EXPECT_FALSE(hope->m_bMovingToTarget);
}

// ---- the scene tables ----

class RowsTest;
// One scene of Hope's: arrange builds what the row acts on, check reads the result right after
// Next. Both are plain functions, so they get the fixture as an argument.
struct RowCase {
    const char* name;
    int level;
    const char* pointer;
    std::function<void(RowsTest&)> arrange;
    std::function<void(RowsTest&)> check;
};

class RowsTest : public TuiTerminateSceneTest {
public:
    using TuiTerminateSceneTest::Character;
    using TuiTerminateSceneTest::Freed;
    using TuiTerminateSceneTest::Level;
    using TuiTerminateSceneTest::Member;
    TalkScenes* Runner() { return runner; }
    HopeTalk* Hope() { return hope; }
    stand_in::CameraMovement* Camera() { return camera; }
    stand_in::PlayerMovement* Movement() { return movement; }
    engine::GameObject* Player() { return player; }
    // The order matters: the restart would wipe anything arranged earlier, and clearing the log
    // keeps a previous row's lines out of this one's checks. The scene heads to 39999, so each
    // arrange has to pass that point to Level.
    void Run(const RowCase& c) {
        Fresh();
        log.Clear();
        c.arrange(*this);
        EndHopeScene(c.level, c.pointer, "39999");
        c.check(*this);
    }
};

// Null when the object or the component is missing. A disabled component is still returned, which
// the checks on IsEnabled depend on.
template <class T>
T* On(const char* object) {
    engine::GameObject* o = engine::GameObject::Find(object);
    return o ? o->GetComponent<T>() : nullptr;
}

// Reuses an object of that name if there is one, so a component can be added to something the
// fixture already made.
template <class T>
T* Put(const char* object) {
    engine::GameObject* o = engine::GameObject::Find(object);
    if (!o) o = engine::GameObject::Create(object);
    return o->AddComponent<T>();
}

// Things are arranged in the opposite state of the one expected: flags set that should be cleared,
// components off that should wake. A row that did nothing would therefore fail. Positions follow
// from the order of the ids given to Level: points stand 10 apart along x at height 2, so the
// second id is at (20, 2, 0).
TEST_F(RowsTest, EachRowDoesWhatHopesTalkAnnounced) {
    using T = RowsTest;
    const RowCase cases[] = {
        // level 1
        {"l1 gnats of the third pool come closer", 1, "HopeScene3",
         [](T& t) {
             t.Level(1, {"39999"});
             Put<GnatsInteraction>("FightGnatsPool3")->SetEnabled(false);
         },
         [](T& t) {
             EXPECT_TRUE(t.Hope()->m_bMovingToTarget);
             EXPECT_FLOAT_EQ(On<GnatsInteraction>("FightGnatsPool3")->distanceInteraction, 3.f);
         }},
        {"l1 the gem wakes", 1, "HopeScene4",
         [](T& t) {
             t.Level(1, {"39999", "21102"});
             Put<GetGem>("Gem1")->SetEnabled(false);
             t.Character("FakeHopeCharStp2");
         },
         [](T& t) {
             EXPECT_TRUE(On<GetGem>("Gem1")->IsEnabled());
             // The last call counts: the freeze must come after any freeing done by the shared
             // step, or the player could walk off while the camera flies to the gem.
             EXPECT_EQ(t.Movement()->calls.back(), "freeze:TuiTerminateScene2");
             EXPECT_FALSE(On<CharacterInteraction>("FakeHopeCharStp2")->IsEnabled());
             EXPECT_EQ(t.Camera()->calls.back(), "fly");
         }},
        {"l1 the last talk only flies", 1, "HopeScene5", [](T& t) { t.Level(1, {"39999"}); },
         [](T& t) { EXPECT_TRUE(t.Hope()->m_bMovingToTarget); }},
        // level 2
        {"l2 the door starts shut", 2, "L2HopeScene1",
         [](T& t) {
             t.Level(2, {"39999", "32003"});
             auto* door = Global::GetGameObjectByID("32003")->AddComponent<IceCaveDoor>();
             // All five flags start true, so that the check can see every one of them cleared.
             door->m_bDoorCanOpen = door->m_birdStartFlying = door->m_hopeTalkFinished = true;
             door->m_bGotL2OpenDoorFire = door->m_bDoorOpenClicked = true;
         },
         [](T& t) {
             auto* door = Global::GetGameObjectByID("32003")->GetComponent<IceCaveDoor>();
             EXPECT_FALSE(door->m_bDoorCanOpen || door->m_birdStartFlying || door->m_hopeTalkFinished ||
                          door->m_bGotL2OpenDoorFire || door->m_bDoorOpenClicked);
             // A level 2 row switches its member off, while a pointer outside the table leaves it
             // on.
             EXPECT_FALSE(t.Member(2)->IsEnabled());
             EXPECT_TRUE(t.log.Contains("The target position ID is === 39999"));
         }},
        {"l2 second talk", 2, "L2HopeScene2", [](T& t) { t.Level(2, {"39999"}); },
         [](T& t) {
             EXPECT_TRUE(t.Hope()->m_bMovingToTarget);
             EXPECT_FALSE(t.Member(2)->IsEnabled());
         }},
        {"l2 third talk", 2, "L2HopeScene3", [](T& t) { t.Level(2, {"39999"}); },
         [](T& t) { EXPECT_FALSE(t.Member(2)->IsEnabled()); }},
        // level 3
        {"l3 first talk keeps the spirit's trigger", 3, "L3HopeScene1",
         [](T& t) {
             t.Level(3, {"39999"});
             t.Character("FakeTuiVocanoSprit");
             Global::m_sCurrentFakeNPC = "FakeTuiVocanoSprit";
         },
         [](T&) { EXPECT_TRUE(On<CharacterInteraction>("FakeTuiVocanoSprit")->IsEnabled()); }},
        {"l3 the player goes back to the path", 3, "L3HopeScene2",
         [](T& t) {
             t.Level(3, {"39999"});
             auto* fake = t.Character("FakeTuiVocanoSprit")->GetComponent<CharacterInteraction>();
             fake->Interacted(true);
             Global::m_sCurrentFakeNPC = "FakeTuiVocanoSprit";
             engine::GameObject::Create("PlayerPosReset")->transform()->SetPosition({5, 0, 7});
             t.Player()->AddComponent<PlayerFreeze>()->SetEnabled(false);
         },
         [](T& t) {
             EXPECT_EQ(t.Player()->transform()->position(), engine::Vector3(5, 0, 7));
             EXPECT_TRUE(t.Player()->GetComponent<PlayerFreeze>()->IsEnabled());
             auto* fake = On<CharacterInteraction>("FakeTuiVocanoSprit");
             // On again and not yet interacted, so the same talk can be opened a second time once
             // the player is back at PlayerPosReset.
             EXPECT_TRUE(fake->IsEnabled());
             EXPECT_FALSE(fake->Interacted());
         }},
        {"l3 on to the fire spirit", 3, "L3HopeScene2_1", [](T& t) { t.Level(3, {"39999"}); },
         [](T& t) {
             EXPECT_EQ(Global::CurrentInteractNPC(), "FirespiritA");
             // The shared step has just closed the runner. Finding it enabled means the row opened
             // the next talk itself, with no approach by the player.
             EXPECT_TRUE(t.Runner()->IsEnabled());
         }},
        {"l3 back to the fire spirit", 3, "L3HopeScene5", [](T& t) { t.Level(3, {"39999"}); },
         [](T& t) {
             EXPECT_EQ(Global::CurrentInteractNPC(), "FirespiritA");
             EXPECT_TRUE(t.Runner()->IsEnabled());
         }},
        {"l3 the rocks", 3, "L3HopeScene4",
         [](T& t) { t.Level(3, {"39999"}); Put<PushRockMiniGame>("RockGame"); },
         [](T&) { EXPECT_TRUE(On<PushRockMiniGame>("RockGame")->started); }},
        {"l3 flights only", 3, "L3HopeScene7", [](T& t) { t.Level(3, {"39999"}); },
         [](T& t) {
             EXPECT_TRUE(t.Hope()->m_bMovingToTarget);
             // The counterpart of the two fire spirit rows: here the runner stays closed after the
             // hand-off.
             EXPECT_FALSE(t.Runner()->IsEnabled());
         }},
        // level 4
        {"l4 flights only", 4, "L4HopeScene8", [](T& t) { t.Level(4, {"39999"}); },
         [](T& t) { EXPECT_TRUE(t.Hope()->m_bMovingToTarget); }},
        {"l4 the steps game", 4, "L4HopeScene9_2",
         [](T& t) { t.Level(4, {"39999"}); Put<L4StepsMiniGame>("Steps minigame"); },
         [](T&) { EXPECT_TRUE(On<L4StepsMiniGame>("Steps minigame")->m_bInteracted); }},
        // level 5
        {"l5 the barrels", 5, "L5HopeScene1",
         [](T& t) {
             t.Level(5, {"39999"});
             Put<BarrelGame>("BarrelGame");
             auto* talk = t.Hope()->gameObject()->AddComponent<CharacterInteraction>();
             talk->Interacting = true;
             talk->SetEnabled(false);
         },
         [](T& t) {
             EXPECT_TRUE(On<BarrelGame>("BarrelGame")->m_bGameStart);
             EXPECT_TRUE(t.Freed("L5TuiTerminateScene"));
             // The talk component was put on Hope disabled, and it is still marked as done.
             EXPECT_TRUE(On<CharacterInteraction>("Hope")->Interacted());
         }},
        {"l5 the gnat pick keeps the player", 5, "L5HopeScene2",
         [](T& t) { t.Level(5, {"39999"}); Put<Level5MiniGame2>("MiniGame2"); },
         [](T& t) {
             EXPECT_TRUE(On<Level5MiniGame2>("MiniGame2")->GameStart);
             // Camera and player stay held for the minigame, unlike at a level 5 pointer outside
             // the table, where both are released.
             EXPECT_TRUE(t.Camera()->m_bCameraLookAt);
             EXPECT_FALSE(t.Freed("L5TuiTerminateScene"));
         }},
        // level 6
        {"l6 back to the bridge woman", 6, "L6HopeScene3",
         [](T& t) {
             t.Level(6, {"39999"});
             t.Character("Gatekeeper_female")->GetComponent<CharacterInteraction>()->SetEnabled(false);
         },
         [](T& t) {
             EXPECT_EQ(Global::CurrentInteractNPC(), "Gatekeeper_female");
             EXPECT_TRUE(On<CharacterInteraction>("Gatekeeper_female")->IsEnabled());
             EXPECT_TRUE(t.Runner()->IsEnabled());
             // The runner is not just reopened but set to the scene that follows in the bridge
             // woman's own conversation.
             EXPECT_EQ(t.Runner()->GetCurrentScene(), "L6WomanBridgeScene2");
             EXPECT_FALSE(t.Member(6)->IsEnabled());
         }},
        {"l6 past the bridge", 6, "L6HopeScene4",
         [](T& t) { t.Level(6, {"39999"}); t.Character("Gatekeeper_female"); },
         [](T& t) {
             EXPECT_EQ(Global::CurrentInteractNPC(), "");
             EXPECT_FALSE(On<CharacterInteraction>("Gatekeeper_female")->IsEnabled());
             // Freed under a tag of the row's own. At level 6 the shared step does not free the
             // player, so a row that lets him go has to do it.
             EXPECT_TRUE(t.Freed("L6TuiTerminateScene2"));
             EXPECT_FALSE(t.Member(6)->IsEnabled());
         }},
        {"l6 back to the temple guardian", 6, "L6HopeScene10",
         [](T& t) { t.Level(6, {"39999"}); t.Character("6_npc2"); },
         [](T& t) {
             EXPECT_EQ(Global::CurrentInteractNPC(), "6_npc2");
             EXPECT_EQ(t.Runner()->GetCurrentScene(), "L6TempleGuardianScene3");
             EXPECT_TRUE(t.Runner()->IsEnabled());
         }},
        {"l6 past the guard, behind Hope", 6, "L6HopeScene14",
         [](T& t) {
             t.Level(6, {"39999", "36066", "36097", "36098"});
             t.Character("6_npc2");
             engine::GameObject::Find("Level6")->AddComponent<LevelSixScript>();
         },
         [](T& t) {
             EXPECT_TRUE(On<LevelSixScript>("Level6")->doneWithGuard);
             EXPECT_FALSE(On<CharacterInteraction>("6_npc2")->IsEnabled());
             EXPECT_TRUE(t.Freed("L6TuiTerminateScene3"));
             // Stops the check before walks[0] is read from an empty list.
             ASSERT_FALSE(t.Movement()->walks.empty());
             // 36066 is the second id given to Level, hence x = 20.
             EXPECT_EQ(t.Movement()->walks[0], engine::Vector3(20, 2, 0));
             // The member stays on because the walk behind Hope goes on in its per-frame step.
             EXPECT_TRUE(t.Member(6)->IsEnabled());
         }},
        // level 7
        {"l7 down the ladder", 7, "L7HopeScene2",
         [](T& t) {
             t.Level(7, {"39999", "LadderPos3"});
             engine::GameObject::Find("Level7")->AddComponent<Lv7CliffCutScene>()->SetEnabled(false);
         },
         [](T& t) {
             // LadderPos3 is the second point, at (20, 2, 0), and the player is put one unit above
             // it. The cut scene's start must be the same place, so that the climb begins where he
             // stands.
             EXPECT_EQ(t.Player()->transform()->position(), engine::Vector3(20, 3, 0));
             EXPECT_EQ(On<Lv7CliffCutScene>("Level7")->SceneStatus, Lv7CliffScene::PlayerClimbDown2);
             EXPECT_EQ(On<Lv7CliffCutScene>("Level7")->start, engine::Vector3(20, 3, 0));
             EXPECT_FALSE(t.Camera()->m_bCameraLookAt);
             // No freeing here: the cut scene that takes over moves the player.
             EXPECT_FALSE(t.Freed("L7TuiTerminateScene"));
         }},
        {"l7 the storm goes on", 7, "L7HopeScene3",
         [](T& t) {
             t.Level(7, {"39999"});
             auto* storm = Put<L7WeatherChange>("WeatherChange");
             storm->SetEnabled(false);
             storm->paused = true;
         },
         [](T& t) {
             EXPECT_FALSE(On<L7WeatherChange>("WeatherChange")->paused);
             EXPECT_TRUE(t.Camera()->m_bCameraLookAt);
             // The player remains held while the weather component carries on from its pause.
             EXPECT_FALSE(t.Freed("L7TuiTerminateScene"));
         }},
        {"l7 the king attacks", 7, "L7HopeScene5",
         [](T& t) { t.Level(7, {"39999"}); Put<Lv7KingOfGnats>("KingOfGnats")->SetEnabled(false); },
         [](T& t) {
             EXPECT_EQ(On<Lv7KingOfGnats>("KingOfGnats")->status, KOGStatus::FireAtPlayer4);
             EXPECT_FALSE(t.Hope()->gameObject()->activeSelf());
         }},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        Run(c);
    }
}

// ---- rows reached while the pointer holds no scene of Hope's ----

TEST_F(TuiTerminateSceneTest, LevelOnePointersOutsideATalk) {
    Level(1, {});
    // Going around the runner keeps the pointer the member writes, so the change from empty to
    // HopeScene2 can be read directly.
    EnableWithPointer(1, "");
    EXPECT_EQ(runner->m_currentTuiScene(), "HopeScene2");
    EXPECT_TRUE(Member(1)->IsEnabled());
}

TEST_F(TuiTerminateSceneTest, LevelFourSignAfterTheStepsGame) {
    Level(4, {"34042"});
    engine::GameObject::Create("STexture")->AddComponent<engine::MeshRenderer>()->SetEnabled(false);
    engine::GameObject* tavik = engine::GameObject::Create("Tavik1");
    auto* flyDown = engine::GameObject::Create("Gem4")->AddComponent<L4DetectTuiFlyDown>();
    // The pointer is the member's own name, which is what the runner leaves after an earlier
    // hand-off. Enabling the member again therefore lands in this row.
    EnableWithPointer(4, "L4TuiTerminateScene");
    EXPECT_TRUE(On<engine::MeshRenderer>("STexture")->IsEnabled());
    // 34042 is the first and only point, hence x = 10.
    EXPECT_EQ(tavik->transform()->position(), engine::Vector3(10, 2, 0));
    EXPECT_FALSE(flyDown->IsEnabled());
    EXPECT_FALSE(hope->m_bMovingToTarget);
}

// ---- level 1: Hope waits for the player ----

TEST_F(TuiTerminateSceneTest, LevelOneHopeWaitsForThePlayerThenMovesOn) {
    Level(1, {"31010", "31025"});
    // Hope starts exactly on 31010, so the flight there is no part of the wait and the player's
    // distance alone decides.
    hope->transform()->SetPosition({10, 2, 0});
    player->transform()->SetPosition({40, 0, 0});
    EndHopeScene(1, "HopeScene1", "31010");
    auto* member = MemberAs<TuiTerminateScene>(1);
    EXPECT_TRUE(member->m_bTuiHasToWaitPointOne);
    Step(10);
    // She is at her point; the player is 30 units off.
    EXPECT_TRUE(member->m_bTuiHasToWaitPointOne);
    // Now 2 across and 2 below, about 2.8 units away, which is near enough for her to move on to
    // the second point, 31025 at x = 20.
    player->transform()->SetPosition({12, 0, 0});
    Step();
    EXPECT_EQ(HopeTarget(), engine::Vector3(20, 2, 0));
    ASSERT_TRUE(engine().RunUntil([&] { return !member->IsEnabled(); }, 200));
    EXPECT_FALSE(hope->m_bMovingToTarget);
    // Written by the per-frame step, after the runner had stored the member's name, so this time
    // the row's own pointer survives.
    EXPECT_EQ(runner->m_currentTuiScene(), "HopeScene2");
}

TEST_F(TuiTerminateSceneTest, LevelOneSecondTalkSendsHopeOnWhenThePlayerIsNear) {
    Level(1, {"31010", "31014"});
    EndHopeScene(1, "HopeScene2", "31010");
    // The next scene is noted at the hand-off already, before Hope has flown anywhere.
    EXPECT_EQ(Global::tuiScene, "HopeScene3");
    auto* member = MemberAs<TuiTerminateScene>(1);
    // Right below 31010, so the wait ends as soon as she gets there and she heads for 31014, the
    // second point.
    player->transform()->SetPosition({10, 0, 0});
    ASSERT_TRUE(engine().RunUntil([&] { return !member->IsEnabled(); }, 200));
    EXPECT_EQ(HopeTarget(), engine::Vector3(20, 2, 0));
    EXPECT_FALSE(member->m_bTuiHasToWaitPointTwo);
}

// ---- level 6: door minigames and the walk behind Hope ----

TEST_F(TuiTerminateSceneTest, LevelSixDoorMinigameStartsOnceTheDoorTalkHasEnded) {
    Level(6, {});
    auto* script = engine::GameObject::Find("Level6")->AddComponent<LevelSixScript>();
    auto* inventory = player->AddComponent<Inventory>();
    inventory->m_icurrentPlayingMinigameIndex = 2;
    // The stored name equals the scene being ended; together with the index it tells the member
    // which door minigame is due.
    inventory->m_sTempSceneName = "L6HopeScene7";
    EndHopeScene(6, "L6HopeScene7", "");
    // The start belongs to the per-frame step, so one frame has to pass after the talk has closed.
    Step();
    EXPECT_EQ(script->minigames, std::vector<int>{2});
    EXPECT_EQ(movement->calls.back(), "freeze:L6TuiTerminateScene5");
    // Clearing the name and switching off keep the minigame from being started again on a later
    // frame.
    EXPECT_EQ(inventory->m_sTempSceneName, "");
    EXPECT_FALSE(Member(6)->IsEnabled());
}

TEST_F(TuiTerminateSceneTest, LevelSixWalkBehindHopeFreesThePlayerOnce) {
    Level(6, {"36066", "36097", "36098", "36153", "46105", "36099", "360961"});
    engine::GameObject::Find("Level6")->AddComponent<LevelSixScript>();
    Character("6_npc2");
    EndHopeScene(6, "L6HopeScene14", "");
    Step();
    auto* member = MemberAs<L6TuiTerminateScene>(6);
    // The first walk was ordered at the hand-off, the second by the frame just stepped. 36153 is
    // the fourth id, so x = 40, and Hope's 360961 is the seventh, so x = 70.
    ASSERT_EQ(movement->walks.size(), 2u);
    EXPECT_EQ(movement->walks[1], engine::Vector3(40, 2, 0));
    EXPECT_EQ(HopeTarget(), engine::Vector3(70, 2, 0));
    EXPECT_EQ(movement->calls.back(), "free:L6TuiTerminateScene");
    EXPECT_TRUE(member->m_bFirstPartWalkingFinished);
    // The second part is still under way, so the member keeps running its step. That is why the
    // freeing has to be guarded against repeating.
    EXPECT_FALSE(member->m_bSecondpartWalkingFinished);
    // A later freeze by another component stays.
    movement->SetMovement(false, "OpenChest");
    Step(5);
    // If the member freed the player on each frame, the last call would be a free again and the
    // chest's freeze would be lost.
    EXPECT_EQ(movement->calls.back(), "freeze:OpenChest");
}

}  // namespace
