// The level root scripts: how each starts, fresh or resumed at one of its
// level's mid-level save points (the world rebuilt by the resume), and the
// signals other components send them, from the sender to what the player
// sees.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/level2/IceCave.h"
#include "content/scenes/level3/PuzzleStations.h"
#include "content/scenes/level5/SwampGnats.h"
#include "content/scenes/level6/BridgeDoors.h"
#include "content/scenes/level6/BuildingGnats.h"
#include "content/scenes/level7/CanyonDoors.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Lookup.h"
#include "engine/render/Renderer.h"
#include "engine/render/Material.h"
#include "game/exercises/jigsaw/JigSawPuzzle.h"
#include "game/exercises/jigsaw/JigSawPuzzleWord.h"
#include "game/exercises/WordSearchPuzzle.h"
#include "game/levels/GetGem.h"
#include "game/levels/IceCaveDoor.h"
#include "game/levels/LvSixDoor.h"
#include "game/levels/TerminateTalkScene.h"
#include "game/levels/level7/Lv7CatchTavik.h"
#include "game/levels/levelscript/LevelFiveScript.h"
#include "game/levels/levelscript/LevelFourScript.h"
#include "game/levels/levelscript/LevelSevenScript.h"
#include "game/levels/levelscript/LevelSixScript.h"
#include "game/levels/levelscript/LevelThreeScript.h"
#include "game/levels/levelscript/LevelTwoScript.h"
#include "game/state/loadDictionaryVars.h"
#include "game/world/HopeTalk.h"
#include "game/world/Links.h"
#include "game/world/NPCMoveTo.h"
#include "tests/game/levels/LevelEventsFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using levels_test::LevelEventsTest;

// What the eagle does when a level starts from a mid-level save point.
class ResumeOnStart : public engine::Component {
protected:
    // The player is moved last, after both dictionary calls, because the position is read from
    // Global::loadPos. With no player in the level the move is left out.
    void Start() override {
        loadDictionaryVars::loadPosition();
        loadDictionaryVars::saveVars();
        if (GameObject* player = Global::GetPlayer()) player->transform()->SetPosition(Global::loadPos);
    }
};

// Numbering starts at 1 and each trigger stands one unit further along z: saveTrigger1 at z -17,
// saveTrigger3 at z -15. A count of 0 makes none, which level 4 uses because its trigger has no
// number.
void SaveTriggers(int count) {
    for (int n = 1; n <= count; ++n)
        GameObject::Create("saveTrigger" + std::to_string(n))->transform()->SetPosition({-18, 0, -18.f + n});
}

class LevelScriptTest : public LevelEventsTest {
protected:
    // Opens the level as if the save point `code` had been loaded. The code goes into Global
    // before OpenLevel, so whatever reads it while the level starts already finds it. An empty
    // code means a fresh start: the root then gets no ResumeOnStart and the player stays where the
    // level puts him.
    void Resume(int level, LevelEventsTest::Build build, const std::string& code, int triggers) {
        Global::loadedSavePoint = code;
        OpenLevel(level, build, [code](GameObject& root) {
            if (!code.empty()) root.AddComponent<ResumeOnStart>();
        }, [triggers] { SaveTriggers(triggers); });
        Step();
    }
};

// ---- level 2 ----

TEST_F(LevelScriptTest, LevelTwoStartsIdleFreshAndAtEachSavePoint) {
    for (const char* code : {"", "L2GameMid1", "L2GameMid2"}) {
        SCOPED_TRACE(code);
        Resume(2, level2::MakeIceCave, code, 2);
        // Fetched again in each pass, since Resume opens the level anew and a reference from the
        // pass before would point into the old one.
        auto& script = On<LevelTwoScript>("Level2");
        Step(120);  // the resumed door halves have long finished
        EXPECT_FALSE(script.m_bTriggeredIceFall);
        EXPECT_EQ(script.CurrentIceMeltIndex, 0);
        EXPECT_FALSE(script.m_bPlayCutScene);
        EXPECT_TRUE(PlayerFree());
        // Only L2GameMid1 counts as beyond this door. For a fresh start and for L2GameMid2 the
        // door component must still be enabled, and a disabled one is the sign of an opened door.
        const bool doorOpened = std::string(code) == "L2GameMid1";
        auto* door = Global::GetGameObjectByID("32003")->GetComponent<IceCaveDoor>();
        EXPECT_EQ(door->IsEnabled(), !doorOpened) << "a door the save point lies beyond is open";
        if (doorOpened) {
            EXPECT_EQ(Runner().m_currentTuiScene(), "L2HopeScene2");
        }
    }
}

TEST_F(LevelScriptTest, LevelTwoCallsHopeOnceInTheIceCave) {
    OpenLevel(2, level2::MakeIceCave);
    auto& script = On<LevelTwoScript>("Level2");
    // The invisible stop on the cave path walks the player up to it.
    StandAt(Find("FakeTuiIceCave")->transform()->position() + Vector3(3, 0, 0));
    // The name of the stop in Global shows that it has caught the player. Waiting for it first
    // keeps the wait for Hope from running out while he is still outside its reach.
    ASSERT_TRUE(StepUntil([] { return Global::m_sCurrentFakeNPC == "FakeTuiIceCave"; }));
    auto& hope = On<HopeTalk>("Hope");
    ASSERT_TRUE(StepUntil([&] { return hope.m_bMovingToTarget; }));
    EXPECT_FALSE(Movement().m_bMovingToPosition()) << "Hope comes once the player stands";
    EXPECT_EQ(script.m_iTriggeredCaveTui, 1);
    ASSERT_TRUE(StepUntil([&] { return !hope.m_bMovingToTarget; }));
    // Hope's arrival and the opening of her talk need not fall in the same frame, so one more is
    // played before the talk is checked.
    Step();
    EXPECT_LT(glm::distance(hope.transform()->position(), Global::GetObjectPositionByID("32044")), 0.01f);
    EXPECT_EQ(Global::CurrentInteractNPC(), "Hope");
    EXPECT_TRUE(Runner().IsEnabled());
    EXPECT_FALSE(script.m_hopeTalkFinished);
    // The player still stands at the stop during these frames, so a trigger that did not remember
    // its first call would send Hope off again.
    Step(20);
    EXPECT_FALSE(hope.m_bMovingToTarget) << "once only";
}

// ---- level 3 and 4 ----

TEST_F(LevelScriptTest, LevelThreeKeepsItsStationsFreshAndResumed) {
    for (const char* code : {"", "L3GameMid1", "L3GameMid2"}) {
        SCOPED_TRACE(code);
        Resume(3, level3::MakePuzzleStations, code, 2);
        auto& script = On<LevelThreeScript>("Level3");
        // The sizes are checked before the loop, and this one with an assert, because an empty
        // list would let the loop below pass without looking at a single puzzle.
        ASSERT_EQ(script.MiniGames.size(), 3u);
        EXPECT_EQ(script.Triggers.size(), 3u);
        for (const auto& puzzle : script.MiniGames) EXPECT_FALSE(puzzle->activeSelf()) << "until the player comes";
    }
}

TEST_F(LevelScriptTest, LevelFourMeasuresThePlayerAndSeesTheFirstSwarmGo) {
    for (const char* code : {"", "L4GameMid"}) {
        SCOPED_TRACE(code);
        // The root gets nothing but the script, and no numbered triggers. Level 4's one trigger is
        // called plain "saveTrigger" and is made by hand on the next line.
        Resume(4, [](GameObject& root) { root.AddComponent<LevelFourScript>(); }, code, 0);
        GameObject::Create("saveTrigger");
        EXPECT_FLOAT_EQ(LevelFourScript::PlayerHeight, 2.f);
        EXPECT_FLOAT_EQ(WorldHooks::levelFourClimbSpeed(), 3.f) << "the ladders climb at it";
        EXPECT_FLOAT_EQ(WorldHooks::levelFourPlayerHeight(), 2.f);
        auto& script = On<LevelFourScript>("Level4");
        // With FightGnats still in the level the flag has to stay down, which ties its later
        // change to the swarm's removal and not to time passing.
        Step(5);
        EXPECT_FALSE(script.m_bGnatsDefeated);
        engine::AnimationLibrary::RegisterModel("Darro", {{"idle", 1.f, engine::WrapMode::Loop}});
        // Darro is made only after the script has started, so his idle clip can play only if the
        // script finds him later than its own start. His model is registered first so that
        // SetModel has clips to refer to.
        GameObject* darro = GameObject::Create("Darro");
        darro->AddComponent<engine::Animation>()->SetModel("Darro");
        engine::Destroy(Find("FightGnats"));
        // Two frames leave room for the destroyed object to go and for the script to notice that
        // it is missing.
        Step(2);
        EXPECT_TRUE(script.m_bGnatsDefeated);
        EXPECT_TRUE(darro->GetComponent<engine::Animation>()->IsPlaying("idle"));
    }
}

// ---- level 5 ----

TEST_F(LevelScriptTest, LevelFivePutsTheGemAtItsPlaceAndTheSignTextInBlack) {
    for (const char* code : {"", "L5GameMid"}) {
        SCOPED_TRACE(code);
        // Resume is not used here because level 5 needs a gem in place before it starts and a
        // trigger without a number. The code is therefore set by hand, again ahead of OpenLevel.
        Global::loadedSavePoint = code;
        OpenLevel(5, level5::MakeSwampGnats, [code](GameObject& root) {
            if (*code) root.AddComponent<ResumeOnStart>();
        }, [] {
            // The gem begins at the origin, so its place in the check below comes from the level's
            // start and not from this setup.
            GameObject::Create("Gem")->transform()->SetPosition({0, 0, 0});
            GameObject::Create("saveTrigger");
        });
        Step();
        EXPECT_EQ(Find("Gem")->transform()->position(), Global::GetObjectPositionByID("35036"));
        EXPECT_EQ(On<engine::MeshRenderer>("Conversation").material()->color(), engine::Color(0, 0, 0, 1));
        EXPECT_FALSE(On<LevelFiveScript>("Level5").bStartDoorOpen);
        EXPECT_FALSE(Mover("35120").m_bStartMoving);
    }
}

TEST_F(LevelScriptTest, LevelFiveDoorOpensOnRequestAndThenTheGuardWalksOff) {
    engine::AnimationLibrary::RegisterModel("Swampguy", {{"idle", 1.f, engine::WrapMode::Loop},
                                                         {"walk", 1.f, engine::WrapMode::Loop}});
    OpenLevel(5, level5::MakeSwampGnats, {}, [] {
        GameObject* guard = GameObject::Create("Swampguy");
        guard->AddComponent<engine::Animation>()->SetModel("Swampguy");
        // The guard's mover is given its way, 6 along z, but is not started. Raising
        // m_bStartMoving is left to the script, and the test watches for it.
        auto* walk = guard->AddComponent<ObjectMovement>();
        walk->bPosition = true;
        walk->m_vMovement = {0, 0, 6};
    });
    auto& script = On<LevelFiveScript>("Level5");
    auto* guard = Find("Swampguy");
    script.bStartDoorOpen = true;
    // The order is pinned by two looks: at frame 60 the door's mover has started and the guard's
    // has not, at frame 120 the guard walks too. The hand-over must fall between them, so a change
    // to either delay can break this test.
    Step(60);
    EXPECT_TRUE(Mover("35120").m_bStartMoving);
    EXPECT_FALSE(guard->GetComponent<ObjectMovement>()->m_bStartMoving) << "the door opens first";
    Step(60);
    EXPECT_TRUE(guard->GetComponent<ObjectMovement>()->m_bStartMoving);
    EXPECT_TRUE(guard->GetComponent<engine::Animation>()->IsPlaying("walk"));
    // The script lowers the request itself, so one request is served once.
    EXPECT_FALSE(script.bStartDoorOpen);
    // By frame 230 the walk is over and the guard must have gone back to his idle clip instead of
    // walking on the spot.
    Step(110);
    EXPECT_TRUE(guard->GetComponent<engine::Animation>()->IsPlaying("idle"));
}

// ---- level 6 ----

struct SixResume {
    const char* code;
    // The puzzle the player faces next, counted from 0, which is also the number of doors already
    // open.
    int index;
};
// As a parameterized test each save point gets a fixture of its own, unlike the loops above, which
// reopen the level inside one test.
class LevelSixResumeTest : public LevelScriptTest, public testing::WithParamInterface<SixResume> {};

TEST_P(LevelSixResumeTest, StartsAtTheDoorPuzzleOfItsSavePointWithThePassedDoorsOpen) {
    const SixResume& c = GetParam();
    Resume(6, level6::MakeBridgeDoors, c.code, 5);
    auto& script = On<LevelSixScript>("Level6");
    // Read before the long wait, as the index must be right from the start and not only once the
    // doors have moved.
    EXPECT_EQ(script.iCurrentMiniGameIndex, c.index);
    Step(260);  // the bars slide, then the leaves swing
    for (int door = 0; door < level6::kDoors; ++door) {
        SCOPED_TRACE(door);
        const std::string name = "MiniGameDoor" + std::to_string(door + 1);
        // With index 2, doors 0 and 1 count as passed, so MiniGameDoor1 and MiniGameDoor2 are open
        // while the later ones stay shut. With index 0 none is open.
        const bool passed = door < c.index;
        EXPECT_EQ(On<LvSixDoor>(name).bOpen, passed);
        // The leaf must have finished its move, not just begun it, which is why the wait above has
        // to outlast both the bars and the swing.
        EXPECT_EQ(Find(name + "Left")->GetComponent<ObjectMovement>()->m_bMovementComplete, passed);
        EXPECT_FALSE(script.MiniGames[static_cast<std::size_t>(door)]->activeSelf());
    }
    EXPECT_EQ(script.cutscene, LevelSixScript::Lv6OpenChestCutScene::WaitingToStart);
}

// L6GameMid4 and L6GameMid5 share index 4: with four doors passed there is no further puzzle for
// the index to move on to.
INSTANTIATE_TEST_SUITE_P(SavePoints, LevelSixResumeTest,
                         testing::Values(SixResume{"", 0}, SixResume{"L6GameMid1", 1}, SixResume{"L6GameMid2", 2},
                                         SixResume{"L6GameMid3", 3}, SixResume{"L6GameMid4", 4},
                                         SixResume{"L6GameMid5", 4}));

class LevelSixTest : public LevelScriptTest {
protected:
    void SetUp() override {
        OpenLevel(6, level6::MakeBridgeDoors);
        // The script exists only once the level is open, so the pointer is taken after OpenLevel.
        // A test that opened the level again would have to fetch it again.
        script = &On<LevelSixScript>("Level6");
    }
    // Doors count from 0 here but from 1 in the object names: Puzzle(0) belongs to MiniGameDoor1.
    GameObject* Puzzle(int door) { return script->MiniGames[static_cast<std::size_t>(door)].Get(); }
    LevelSixScript* script = nullptr;
};

TEST_F(LevelSixTest, SolvedPuzzlesOpenTheirDoorsInOrderAndSeveralInOneFrame) {
    script->MiniGameEnable(0);
    EXPECT_TRUE(Puzzle(0)->activeSelf());
    // The player is held as he would be during a puzzle, so that finding him free below shows the
    // script letting him go.
    Movement().SetMovement(false, "puzzle");
    auto* jigsaw = Puzzle(0)->GetComponent<JigSawPuzzle>();
    jigsaw->m_bCheckPuzzle = false;  // its pieces are all in place
    jigsaw->bSolved = true;
    Step();
    EXPECT_EQ(script->iCurrentMiniGameIndex, 0) << "the jigsaw's door waits for it to close";
    // Closing the puzzle is the second half of the condition: bSolved alone left the index at 0,
    // and only solved and inactive together move it to 1.
    Puzzle(0)->SetActive(false);
    Step();
    EXPECT_EQ(script->iCurrentMiniGameIndex, 1);
    EXPECT_TRUE(On<LvSixDoor>("MiniGameDoor1").bOpen);
    EXPECT_TRUE(PlayerFree());
    // The entry carries the caller's name, so it proves that the release came from this script and
    // not from another component.
    EXPECT_EQ(Global::LastEntry, "^^SetMovement^^: True FROM:LevelSixScript");

    // Doors 3 and 4 are solved already: they open as soon as door 2 does.
    Puzzle(2)->GetComponent<JigSawPuzzleWord>()->m_bSolved = true;
    Puzzle(3)->GetComponent<WordSearchPuzzle>()->allclear = true;
    // Puzzles 2 and 3 are solved, yet the index must stay at 1, because the script looks only at
    // the puzzle whose turn it is.
    Step(5);
    EXPECT_EQ(script->iCurrentMiniGameIndex, 1) << "the word reels are not solved";
    script->iCurrentMiniGameIndex = 2;  // as the reels' own test would
    // One frame carries the index from 2 to 4: puzzle 2 is solved, so door 3 opens and the index
    // becomes 3; puzzle 3 is solved as well, so door 4 opens and it becomes 4.
    Step();
    EXPECT_EQ(script->iCurrentMiniGameIndex, 4);
    EXPECT_TRUE(On<LvSixDoor>("MiniGameDoor3").bOpen);
    EXPECT_TRUE(On<LvSixDoor>("MiniGameDoor4").bOpen);
    // Door 2 stays shut because the test moved the index past it by hand. Opening belongs to the
    // script's own step from one puzzle to the next, not to the value of the index.
    EXPECT_FALSE(On<LvSixDoor>("MiniGameDoor2").bOpen);
}

TEST_F(LevelSixTest, AMiniGameIndexOutsideItsListIsLoggedAndIgnored) {
    // One index below the list, the first one past its four entries, and one far beyond. The
    // middle value guards the boundary, where a test for "greater than" would let 4 through.
    for (int index : {-1, 4, 9}) script->MiniGameEnable(index);
    EXPECT_TRUE(m_log.Contains("<LevelSixScript_Error>: no MiniGames entry 9"));
    for (int door = 0; door < level6::kDoors; ++door) EXPECT_FALSE(Puzzle(door)->activeSelf());
    // The index can also be set from outside through this interface, and there too a value beyond
    // the list must leave the old one standing.
    static_cast<LevelSixScriptLink*>(script)->SetCurrentMiniGameIndex(7);
    EXPECT_EQ(script->iCurrentMiniGameIndex, 0);
}

TEST_F(LevelSixTest, TheFollowUpSetsTheGuardFlagTheWorldReadsAndBringsUpPuzzles) {
    // Both lookups name the same component on the same object, seen through two interfaces: one
    // for those who ask about the guard, one for the conversation flow.
    auto* guard = engine::FindOnObject<LevelSixGuardLink>("Level6", "LevelSixScript");
    auto* flow = engine::FindOnObject<LevelSixScriptFlowLink>("Level6", "LevelSixScript");
    ASSERT_NE(guard, nullptr);
    ASSERT_NE(flow, nullptr);
    EXPECT_FALSE(guard->GuardPassed());
    // Written through one interface and read back through the other and from the script itself, so
    // all three must share a single flag.
    flow->SetDoneWithGuard(true);
    EXPECT_TRUE(script->DoneWithGuard);
    EXPECT_TRUE(guard->GuardPassed());
    flow->MiniGameEnable(2);
    EXPECT_TRUE(Puzzle(2)->activeSelf());
}

class LevelSixChestTest : public LevelScriptTest {
protected:
    void SetUp() override {
        engine::AnimationLibrary::RegisterModel("Boy", {{"idle", 2.f, engine::WrapMode::Loop},
                                                        {"walk", 1.f, engine::WrapMode::Loop},
                                                        {"take", 1.2f, engine::WrapMode::Once}});
        // The temple holds the gnat game, the chest and its gates.
        const auto temple = [](GameObject& root) {
            MakeBuildingGnats(root);
            level6::MakeBridgeDoors(root);
        };
        OpenLevel(6, temple, {}, [] {
            GameObject* gem = GameObject::Create("Gem6");
            // GetGem is added and switched off while the gem is inactive, so it cannot start in
            // between. Once the gem is active again, GetGem waits for the cutscene to need it.
            gem->SetActive(false);
            gem->AddComponent<GetGem>()->SetEnabled(false);
            gem->SetActive(true);
        });
        script = &On<LevelSixScript>("Level6");
    }
    LevelSixScript* script = nullptr;
};

TEST_F(LevelSixChestTest, TheChestOpensOnceTheGnatGameIsGoneAndThePlayerTakesTheRisenGem) {
    using Cut = LevelSixScript::Lv6OpenChestCutScene;
    Step(5);
    EXPECT_EQ(script->cutscene, Cut::WaitingToStart);
    // Switching the gnat game off is enough for the script to take it as gone; it need not be
    // destroyed.
    Find("L6GnatGame")->SetActive(false);
    Step();
    EXPECT_EQ(script->cutscene, Cut::ChestOpen);
    EXPECT_TRUE(Mover("36019").m_bStartMoving);
    // The stages are awaited one by one, so the test fails at the stage that hangs or is skipped,
    // with three seconds allowed for each of the timed ones.
    ASSERT_TRUE(StepUntil([&] { return script->cutscene == Cut::GemRiseUp; }, std::chrono::seconds(3)));
    ASSERT_TRUE(StepUntil([&] { return script->cutscene == Cut::PlayerMoveToPos; }, std::chrono::seconds(3)));
    EXPECT_TRUE(Movement().m_bMovingToPosition()) << "to the chest";
    // Finished is accepted too, in case the grab is already over when the condition is looked at.
    // Waiting for PlayerGrabGem alone could then run out for no good reason.
    ASSERT_TRUE(StepUntil([&] { return script->cutscene == Cut::PlayerGrabGem || script->cutscene == Cut::Finished; }));
    EXPECT_FALSE(Movement().m_bMovingToPosition());
    ASSERT_TRUE(StepUntil([&] { return script->cutscene == Cut::Finished; }, std::chrono::seconds(3)));
    EXPECT_TRUE(Global::GemObtainedForTheLevel);
    EXPECT_TRUE(Mover("36012").m_bStartMoving) << "the temple gates open while the gem is taken";
    EXPECT_TRUE(Mover("36011").m_bStartMoving);
    // The cutscene ends before the gem is booked: GemObtainedForTheLevel is up at once, while the
    // bag and m_bGotCurrentLevelGem are given three more frames.
    Step(3);
    EXPECT_TRUE(Global::m_bGotCurrentLevelGem);
    EXPECT_EQ(Find("Gem6"), nullptr) << "in the bag";
    ASSERT_TRUE(StepUntil([&] { return PlayerFree(); }, std::chrono::seconds(3)));
}

TEST_F(LevelSixTest, WalksThePlayerToTheFirstCharacterOnceOnEnteringTheZone) {
    StandAt("FirstCharacterZone");
    Step();
    EXPECT_TRUE(script->m_bTriggerFirstDialog);
    EXPECT_TRUE(Movement().m_bMovingToPosition());
    ASSERT_TRUE(StepUntil([&] { return !Movement().m_bMovingToPosition(); }));
    Vector3 spot = Global::GetObjectPositionByID("36006");
    // Heights are set to 0 on both sides, so only the distance over the ground counts and the
    // marker may lie above or below the player's feet.
    EXPECT_LT(glm::distance(Vector3(PlayerPosition().x, 0, PlayerPosition().z), Vector3(spot.x, 0, spot.z)), 0.1f);
    // He is put into the zone a second time, so it is the remembered first dialog that keeps him
    // from being walked again, not his being elsewhere.
    StandAt("FirstCharacterZone");
    Step();
    EXPECT_FALSE(Movement().m_bMovingToPosition()) << "once";
}

// ---- level 7 ----

class LevelSevenTest : public LevelScriptTest {
protected:
    // Opens level 7, fresh or at a save point. The Boy's clips are registered before the level is
    // built, and the one-second "breath" sets the timing of the first door test.
    void Open(const std::string& code = "") {
        engine::AnimationLibrary::RegisterModel("Boy", {{"idle", 2.f, engine::WrapMode::Loop},
                                                        {"walk", 1.f, engine::WrapMode::Loop},
                                                        {"breath", 1.f, engine::WrapMode::Once}});
        Resume(7, level7::MakeCanyonDoors, code, 3);
        script = &On<LevelSevenScript>("Level7");
        // A helper some way off, who walks over when asked.
        helper = GameObject::Create("Helper");
        helper->transform()->SetPosition({-15, 0, 10});
        walker = helper->AddComponent<NPCMoveTo>();
        walker->TargetPosition = GameObject::Create("HelperSpot");
        // The helper joins the script's list only after the level has started, so the script must
        // read the list when help is accepted and not keep a copy from its start.
        script->NPCs.emplace_back(helper);
    }
    GameObject* helper = nullptr;
    NPCMoveTo* walker = nullptr;
    ObjectMovement& Gate(const char* name) { return *Find(name)->GetComponent<ObjectMovement>(); }
    // Within reach of the first door's first leaf, on the ground before it.
    void StandBeforeTheFirstDoor() {
        // The spot is 1 to the side and 2 in front of the leaf, about 2.2 units away over the
        // ground, with the height set to 0 whatever the leaf's own height is.
        const Vector3 leaf = Find(level7::kDoorOne[0])->transform()->position();
        StandAt(Vector3(leaf.x + 1, 0, leaf.z - 2));
    }
    LevelSevenScript* script = nullptr;
};

TEST_F(LevelSevenTest, FirstDoorOpensAfterADeepBreathTakenCloseBy) {
    Open();
    StandBeforeTheFirstDoor();
    Step();
    EXPECT_TRUE(script->m_bOpenFirstDoor);
    EXPECT_FALSE(PlayerFree());
    EXPECT_TRUE(Movement().m_bWalkOnly);
    // A frame is 0.02 seconds, so 20 of them are 0.4 seconds into the one-second breath. The 40
    // that follow bring it to 1.2 seconds, past its end.
    Step(20);
    EXPECT_FALSE(Gate(level7::kDoorOne[0]).m_bStartMoving) << "not while breathing";
    Step(40);
    EXPECT_TRUE(Gate(level7::kDoorOne[0]).m_bStartMoving);
    EXPECT_TRUE(Gate(level7::kDoorOne[1]).m_bStartMoving);
    EXPECT_TRUE(script->FinishedOpenningDoorOne);
    EXPECT_TRUE(PlayerFree());
}

TEST_F(LevelSevenTest, AResumeBeyondTheFirstDoorNeedsNoBreath) {
    for (const char* code : {"L7GameMid1", "L7GameMid2", "L7GameMid3"}) {
        SCOPED_TRACE(code);
        Open(code);
        StandBeforeTheFirstDoor();
        Step(3);
        // Three frames are far too few for a breath, so after L7GameMid1 the flag must come from
        // the resume itself. For the other two codes it must still be down at this point, and
        // nothing is asked about the breath.
        EXPECT_TRUE(script->FinishedOpenningDoorOne == (std::string(code) == "L7GameMid1"));
        if (std::string(code) == "L7GameMid1") {
            EXPECT_FALSE(script->bPlayedBreath);
            EXPECT_FALSE(Movement().m_bWalkOnly);
        }
    }
}

TEST_F(LevelSevenTest, SecondDoorOpensOnceTheGuardWalksAway) {
    Open();
    auto* ending = Find("GUI")->AddComponent<TerminateTalkScene>();
    // The handler stays disabled so that it deals with no conversation here. The script only has
    // to read its flag.
    ending->SetEnabled(false);
    // Raised by hand, because the first door, which would have done it, is skipped. Its clearing
    // below then shows that the second door gives the player his normal pace back.
    Movement().m_bWalkOnly = true;
    Step(3);
    EXPECT_FALSE(Gate(level7::kDoorTwo[0]).m_bStartMoving);
    ending->m_bSwapGuyWalkingAway = true;
    Step();
    EXPECT_TRUE(Gate(level7::kDoorTwo[0]).m_bStartMoving);
    EXPECT_TRUE(Gate(level7::kDoorTwo[1]).m_bStartMoving);
    EXPECT_FALSE(Movement().m_bWalkOnly);
}

TEST_F(LevelSevenTest, HelpTimerRunsOnWhenStartedAgainAndEndsInTheSelfTalk) {
    Open();
    StandAt(Vector3(0, 0, 0));
    script->StartHelpTimer();
    Step(200);  // 4 of the 8 seconds
    for (int i = 0; i < 10; ++i) script->StartHelpTimer();
    // Four seconds are left of eight. Had any of the ten calls restarted the countdown, this would
    // read 8.
    EXPECT_NEAR(script->fTimeForTen, 4.f, 0.05f) << "raising the flag again does not wind it back";
    EXPECT_FALSE(Runner().IsEnabled());
    // 200 frames make up the remaining four seconds, and the one extra covers rounding in the sum
    // of the steps.
    Step(201);
    EXPECT_TRUE(script->StartHelpConversation);
    EXPECT_EQ(Global::CurrentInteractNPC(), "Boy");
    EXPECT_TRUE(Runner().IsEnabled());
    EXPECT_FALSE(PlayerFree());

    // The countdown is spent: a new start asks again at once.
    Runner().SetEnabled(false);
    // Emptied so that the "Boy" found below must have been set by the second start and is not left
    // over from the first.
    Global::CurrentInteractNPC() = "";
    script->StartHelpTimer();
    Step();
    EXPECT_EQ(Global::CurrentInteractNPC(), "Boy");
}

TEST_F(LevelSevenTest, AcceptedHelpBringsTheHelpersThenCassThenTheCatchGame) {
    Open();
    Global::m_bPlayerAcceptHelp = true;
    script->StartHelpTimer();
    // Setting the countdown to 0 spares the test the eight seconds of waiting. With help already
    // accepted, its end leads to the helpers instead of the self-talk.
    script->fTimeForTen = 0.f;
    // The stages take a frame each: this one marks the player as on his way to the game, and the
    // next sets the helper walking.
    Step();
    EXPECT_TRUE(script->m_bPlayerWayToMiniGame);
    Step();
    EXPECT_TRUE(walker->IsWalking);
    EXPECT_FALSE(Runner().IsEnabled()) << "Cass waits for the helpers";
    ASSERT_TRUE(StepUntil([&] { return walker->ArrivedAtPosition; }));
    Step();
    EXPECT_EQ(Global::CurrentInteractNPC(), "Cass");
    EXPECT_TRUE(Runner().IsEnabled());
    EXPECT_FALSE(Lv7CatchTavik::PrepareStart);

    // Cass's first talk ends: the conversation-end handler tells the script.
    Runner().SetEnabled(false);
    auto* ending = Find("GUI")->AddComponent<TerminateTalkScene>();
    // The handler is kept off until the speaker, the previous scene and the runner's dialogue all
    // name Cass's talk. Enabling it is what makes it act, so these must be in place before.
    ending->SetEnabled(false);
    Global::CurrentInteractNPC() = "Cass";
    Global::PreviousSceneName = "L7CassScene1_1";
    Runner().SetCurrentDialogue("L7CassScene1_1");
    ending->SetEnabled(true);
    // A single frame has to carry the whole chain: the handler reports the end of the talk, and
    // the script asks for a round and frees the player.
    Step();
    EXPECT_TRUE(script->m_bCassFirstTalkFinished);
    EXPECT_TRUE(script->m_bPickTavikStarted);
    EXPECT_TRUE(Lv7CatchTavik::PrepareStart) << "a round of the catch game is asked for";
    EXPECT_TRUE(PlayerFree());
    EXPECT_TRUE(script->bForceMovementAfterHelpGame) << "until the ladder rock moves";
}

// ---- the scenes ----

struct SceneRoot {
    const char* scene;
    const char* root;
    const char* script;
};
// Built on EngineTest and not on the level fixture, because these tests load the game's own scenes
// instead of a level put together by the test.
class LevelSceneTest : public testing_support::EngineTest, public testing::WithParamInterface<SceneRoot> {};

TEST_P(LevelSceneTest, RootCarriesItsScript) {
    const SceneRoot& c = GetParam();
    engine().scenes().LoadNow(c.scene);
    Step(3);
    GameObject* root = GameObject::Find(c.root);
    ASSERT_NE(root, nullptr);
    // The script is looked up by class name, so the check also fails if the component is known to
    // the engine under a different name.
    EXPECT_NE(root->GetComponent(c.script), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSceneTest,
                         testing::Values(SceneRoot{"Level2_Ice", "Level2", "LevelTwoScript"},
                                         SceneRoot{"Level3_Lava", "Level3", "LevelThreeScript"},
                                         SceneRoot{"Level4_Cliff", "Level4", "LevelFourScript"},
                                         SceneRoot{"Level5_Swamp", "Level5", "LevelFiveScript"},
                                         SceneRoot{"Level6_Bridge", "Level6", "LevelSixScript"},
                                         SceneRoot{"Level7_Canyon", "Level7", "LevelSevenScript"}));

}  // namespace
