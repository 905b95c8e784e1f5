// Hope's fly-downs: each trigger's condition sends her, stops the player,
// and once she is down opens her scene; the level's follow-up script frees
// the player when that talk ends.

#include <string>

#include "../LevelsFixture.h"
#include "engine/core/Log.h"
#include "game/levels/detecttuiflydown/DetectTuiFlyDown.h"
#include "game/levels/tuiterminate/TuiTerminateScene.h"
#include "game/state/Global.h"
#include "game/world/Inventory.h"

namespace {

// Drives the fly-down triggers by setting the Global talk state they react to, placing a named
// carrier and stepping the engine. One step is enough for a trigger to record its freeze in the
// movement double and give Hope a target. Landed() then runs the flight, and one more step has the
// talk open in the runner. Where a test presses on, PressNext() ends the talk and the level's
// follow-up script records the freeing. Hope, the runner, the recorded calls and the globals are
// shared by all the checks of a case, so the looped tests rebuild the fixture for each row.
class DetectTuiFlyDownTest : public LevelsTest {
protected:
    // The looped tests call this again by hand after RestartEngine(), so each row runs with the
    // same 0.05 second frame as the first.
    void SetUp() override {
        LevelsTest::SetUp();
        engine().SetFrameTime(0.05f);
    }

    // Hope's scenes of the level, each ending in the level's follow-up script.
    void HopeScenes(int level, std::initializer_list<const char*> scenes) {
        // Level 1 carries no prefix: it gives "TuiTerminateScene", while level 4 gives
        // "L4TuiTerminateScene", which Scene() then receives as "ImagL4TuiTerminateScene".
        const std::string member = level == 1 ? "TuiTerminateScene" : "L" + std::to_string(level) + "TuiTerminateScene";
        // All the scenes go under one root element, so a single Load() brings in the whole set.
        std::string file = "<t>";
        for (const char* scene : scenes) file += Scene(scene, "Hope", "Imag" + member);
        Load(file + "</t>");
    }

    // Looks through the recorded calls, so it stays true after the player has been freed: it tells
    // that the freeze happened, not that it still holds.
    bool Frozen(const std::string& tag) const { return movement->Count("freeze:" + tag) > 0; }
    // Call it only after a step has sent Hope off; before that the flag is still false and the
    // wait would end at once. The limit of 2000 makes a flight that never ends fail the caller's
    // assertion instead of hanging.
    bool Landed() { return engine().RunUntil([&] { return !hope->m_bMovingToTarget; }, 2000); }
    engine::Vector3 Point(const char* id) { return Global::GetObjectPositionByID(id); }

    // The name matters as much as the place: the ladder rows all use one component, and the
    // carrier's name is what picks the point and the scene. The position is set before the caller
    // adds the trigger, so the trigger starts out in its final place.
    engine::GameObject* Carrier(const char* name, engine::Vector3 at) {
        engine::GameObject* carrier = engine::GameObject::Create(name);
        carrier->transform()->SetPosition(at);
        return carrier;
    }
};

// ---- level 1 ----

TEST_F(DetectTuiFlyDownTest, LevelOneAfterTheChestHopeTalksOnHerWayAndTheTalkEndsFree) {
    Level(1, {"31015"});
    HopeScenes(1, {"HopeScene3"});
    auto* followUp = levelGui[0]->AddComponent<TuiTerminateScene>();
    // Switched off by hand so that finding it enabled after PressNext() can only come from the end
    // of the talk.
    followUp->SetEnabled(false);
    auto* trigger = Carrier("1_pool3", {0, 0, 50})->AddComponent<L1DetectTuiFlyDown>();
    Global::CurrentInteractNPC() = "FakeHopeCharStp2";
    Global::TempTalkCharacter = "Hope";
    Global::m_sCurrentFakeNPC = "FakeHopeCharStp2";
    Step();
    EXPECT_TRUE(hope->m_bMovingToTarget);
    EXPECT_EQ(hope->m_vTargetPosition, Point("31015"));
    EXPECT_TRUE(Frozen("L1DetectTuiFlyDown"));
    // The talk opens without waiting for her to land.
    EXPECT_TRUE(runner->IsEnabled());
    EXPECT_EQ(runner->m_currentTuiScene(), "HopeScene3");
    EXPECT_EQ(Global::CurrentInteractNPC(), "Hope");
    EXPECT_TRUE(trigger->m_bFirstConversationFinished);

    PressNext();
    EXPECT_TRUE(followUp->IsEnabled());
    // The last recorded call is compared, so the freeing must come after the freeze and nothing
    // may hold the player again behind it.
    EXPECT_EQ(movement->calls.back(), "free:TuiTerminateScene");
    // Once only.
    Step(5);
    // The count covers the whole test, so 1 means that the five extra frames added no second
    // freeze.
    EXPECT_EQ(movement->Count("freeze:L1DetectTuiFlyDown"), 1);
}

TEST_F(DetectTuiFlyDownTest, LevelOneAfterTheThirdPoolHopeLandsThenTalks) {
    Level(1, {"31015"});
    HopeScenes(1, {"HopeScene4"});
    // Left enabled here, unlike in the test above, so the check further down that it is off shows
    // that it was switched off along the way.
    auto* followUp = levelGui[0]->AddComponent<TuiTerminateScene>();
    Global::CurrentInteractNPC() = "Hope";
    Global::TempTalkCharacter = "Hope";
    auto* trigger = Carrier("1_pool3", {0, 0, 50})->AddComponent<L1DetectTuiFlyDown>();
    // The pool is won before the first fly-down: the second comes first and ends it.
    static_cast<PoolThreeFlyDownLink*>(trigger)->SetPool3MiniGameFinished(true);
    Step();
    EXPECT_TRUE(Frozen("L1DetectTuiFlyDown2"));
    // This talk waits for the landing, whereas the first fly-down opens its talk while Hope is
    // still in the air.
    EXPECT_FALSE(runner->IsEnabled());
    ASSERT_TRUE(Landed());
    Step();
    EXPECT_TRUE(runner->IsEnabled());
    EXPECT_EQ(runner->m_currentTuiScene(), "HopeScene4");
    EXPECT_FALSE(followUp->IsEnabled());
    EXPECT_FALSE(trigger->IsEnabled());
    Global::m_sCurrentFakeNPC = "FakeHopeCharStp2";
    Step(3);
    EXPECT_FALSE(Frozen("L1DetectTuiFlyDown"));
}

// ---- level 3 ----

struct FakeCase {
    // Serves twice: as the class name the component is added by, and as the tag expected in the
    // recorded freeze.
    const char* member;
    const char* fake;      // Global::m_sCurrentFakeNPC
    const char* partner;   // Global::CurrentInteractNPC
    const char* previous;  // Global::PreviousSceneName
    // Id of the point that must become Hope's target; it has to be among the ids given to Level().
    const char* point;
    const char* scene;
};

TEST_F(DetectTuiFlyDownTest, LevelThreeTriggersCallHopeToTheirPoint) {
    // A row fills in just the globals its case needs. The first names the fake NPC and the
    // partner, the second the partner alone, and the third the partner together with the scene
    // that came before.
    const FakeCase cases[] = {
        {"L3DetectTuiFlyDownFs", "FakeTuiVocanoSprit", "FakeTuiVocanoSprit", "", "33044", "L3HopeScene2"},
        {"L3DetectTuiFlyDownMinigames", "", "FakeTuiBeforeMiniGames", "", "33047", "L3HopeScene6"},
        {"L3DetectTuiFlyDownnpclava2", "", "npclava2", "L3Npc2Scene1", "33050", "L3HopeScene4"},
    };
    for (const FakeCase& c : cases) {
        SCOPED_TRACE(c.member);
        // Without a new engine and fixture, the landing, the open scene and the recorded calls of
        // the row before could satisfy or spoil the checks of this one. The row also writes its
        // globals itself, empty strings included, and so does not depend on their being cleared.
        RestartEngine();
        SetUp();
        // 33042 is no row's target: it is the point where the spirit trigger starts Hope's flight,
        // which the next test checks.
        Level(3, {"33042", "33044", "33047", "33050"});
        HopeScenes(3, {"L3HopeScene2", "L3HopeScene4", "L3HopeScene6"});
        levelGui[2]->AddComponent<L3TuiTerminateScene>()->SetEnabled(false);
        engine::GameObject* carrier = Carrier("Triggers", {0, 0, 90});
        // Adding by name gives back a general component, so the cast is what reaches the shared
        // TuiFlyDown flag. A null result stops the test before the pointer is used.
        auto* trigger = dynamic_cast<TuiFlyDown*>(carrier->AddComponent(c.member));
        ASSERT_NE(trigger, nullptr);
        Global::TempTalkCharacter = "Hope";
        Global::m_sCurrentFakeNPC = c.fake;
        Global::CurrentInteractNPC() = c.partner;
        Global::PreviousSceneName = c.previous;
        Step();
        EXPECT_TRUE(Frozen(c.member));
        EXPECT_EQ(hope->m_vTargetPosition, Point(c.point));
        ASSERT_TRUE(Landed());
        Step();
        EXPECT_TRUE(runner->IsEnabled());
        EXPECT_EQ(Global::CurrentInteractNPC(), "Hope");
        EXPECT_EQ(runner->m_currentTuiScene(), c.scene);
        EXPECT_TRUE(trigger->m_bFirstConversationFinished);
        PressNext();
        EXPECT_EQ(movement->calls.back(), "free:L3TuiTerminateScene");
    }
}

TEST_F(DetectTuiFlyDownTest, LevelThreeSpiritTriggerStartsHerFlightAtItsOwnPoint) {
    Level(3, {"33042", "33044"});
    HopeScenes(3, {"L3HopeScene2"});
    // Hope is put at z -40 first, so a start position equal to point 33042 must have been set by
    // the trigger and not taken from where she stood.
    hope->transform()->SetPosition({0, 0, -40});
    Carrier("Triggers", {})->AddComponent<L3DetectTuiFlyDownFs>();
    Global::m_sCurrentFakeNPC = "FakeTuiVocanoSprit";
    Step();
    EXPECT_EQ(hope->m_vStartPosition, Point("33042"));
}

// ---- level 4 ----

struct LadderCase {
    const char* carrier;
    const char* point;
    const char* scene;
};

TEST_F(DetectTuiFlyDownTest, LevelFourEachLadderSendsHopeOnceWithItsScene) {
    // Every row uses the same component and differs in the carrier's name, so each one checks the
    // choice of point and scene made from that name.
    const LadderCase cases[] = {
        {"LadderTrigger1Up", "34021", "L4HopeScene2"},   {"LadderTrigger3Up", "34023", "L4HopeScene4"},
        {"LadderTrigger6Up", "34027", "L4HopeScene5"},   {"LadderTrigger8Up", "34030", "L4HopeScene8"},
        {"LadderTrigger4Move", "34065", "L4HopeScene3"}, {"LadderTrigger5Move", "34066", "L4HopeScene6"},
        {"LadderTrigger9Move", "34070", "L4HopeScene7"},
    };
    for (const LadderCase& c : cases) {
        SCOPED_TRACE(c.carrier);
        RestartEngine();
        SetUp();
        Level(4, {"34021", "34023", "34027", "34030", "34065", "34066", "34070"});
        // Only the row's own scene is loaded, so choosing another ladder's scene cannot pass
        // unnoticed.
        HopeScenes(4, {c.scene});
        Global::TempTalkCharacter = "Hope";
        // With the player at the origin, a carrier at z 0.5 is 0.5 away, which is the distance
        // expected in m_fCorrectTriggerPlayerDis below.
        auto* ladder = Carrier(c.carrier, {0, 0, 0.5f})->AddComponent<L4DetectTuiFlyDown>();
        Step();
        EXPECT_TRUE(Frozen("L4DetectTuiFlyDown2"));
        EXPECT_EQ(hope->m_vTargetPosition, Point(c.point));
        EXPECT_FLOAT_EQ(ladder->m_fCorrectTriggerPlayerDis, 0.5f);
        ASSERT_TRUE(Landed());
        Step();
        EXPECT_TRUE(runner->IsEnabled());
        EXPECT_EQ(runner->m_currentTuiScene(), c.scene);
        // Leaving and coming back sends her no more.
        player->transform()->SetPosition({0, 0, 20});
        Step();
        // The player went from 0.5 to 19.5 units away and now returns to 0.5, so the ladder is
        // entered a second time while the count of freezes must stay at 1.
        player->transform()->SetPosition({0, 0, 0});
        Step();
        EXPECT_EQ(movement->Count("freeze:L4DetectTuiFlyDown2"), 1);
    }
}

TEST_F(DetectTuiFlyDownTest, LevelFourGemAndTheCliffTrigger) {
    Level(4, {"34039"});
    auto* gem = Carrier("Gem4", {0, 0, 0.5f})->AddComponent<L4DetectTuiFlyDown>();
    Step(3);
    // The gem is no ladder: nobody comes and the player is left free.
    EXPECT_FALSE(hope->m_bMovingToTarget);
    EXPECT_EQ(movement->calls.size(), 0u);
    // Being near the gem is noted in the flag although no flight starts. The flight comes only
    // after the fake NPC names the cliff position.
    EXPECT_TRUE(gem->m_bOnCliffConversationTriged);
    Global::m_sCurrentFakeNPC = "FakeCliffTuiFlyPos1";
    Step();
    EXPECT_EQ(hope->m_vTargetPosition, Point("34039"));
    // The tag has no 2 at the end, unlike the one the ladders record, so it shows which of the
    // component's two routes sent Hope.
    EXPECT_TRUE(Frozen("L4DetectTuiFlyDown"));
    EXPECT_TRUE(gem->m_bFisConversationTriged);
}

// ---- levels 6 and 7: the doors ----

struct DoorCase {
    int level;
    const char* carrier;
    const char* point;
    const char* scene;
    // Expected index in the inventory, counted from 0: door 1 gives 0 and door 4 gives 3.
    int minigame;
    // The test writes 1000 beforehand, so 1000 in the level 7 row means that the door left the
    // number alone, while the level 6 doors write 1 to 4.
    int doorNumber;
    // True when the runner must already be on in the frame that sends Hope; for the other rows it
    // must still be off then and come on after the landing.
    bool talkAtOnce;
};

TEST_F(DetectTuiFlyDownTest, DoorsSendHopeAndSetUpTheirMinigame) {
    const DoorCase cases[] = {
        {6, "Door1Collider", "26011", "L6HopeScene5", 0, 1, true},
        {6, "Door2Collider", "26012", "L6HopeScene6", 1, 2, false},
        {6, "Door3Collider", "26013", "L6HopeScene7", 2, 3, false},
        {6, "Door4Collider", "26014", "L6HopeScene8", 3, 4, false},
        {7, "Door1Collider", "26011", "L6HopeScene5", 0, 1000, false},
    };
    for (const DoorCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + c.carrier);
        RestartEngine();
        SetUp();
        Level(c.level, {"26011", "26012", "26013", "26014"});
        HopeScenes(c.level, {c.scene});
        Global::m_L6CurrentDoorNum = 1000;
        // The inventory is added before the door, so it is there in the first step, when the
        // minigame index and the scene name are written to it.
        auto* inventory = player->AddComponent<Inventory>();
        engine::GameObject* door = Carrier(c.carrier, {0, 0, 1});
        if (c.level == 6) door->AddComponent<L6DetectTuiFlyDown>(); else door->AddComponent<L7DetectTuiFlyDown>();
        Step();
        const std::string tag = c.level == 6 ? "L6DetectTuiFlyDown" : "L7DetectTuiFlyDown";
        EXPECT_TRUE(Frozen(tag));
        EXPECT_EQ(hope->m_vTargetPosition, Point(c.point));
        EXPECT_EQ(runner->m_currentTuiScene(), c.scene);
        EXPECT_EQ(inventory->m_icurrentPlayingMinigameIndex, c.minigame);
        EXPECT_EQ(inventory->m_sTempSceneName, c.scene);
        EXPECT_EQ(Global::m_L6CurrentDoorNum, c.doorNumber);
        EXPECT_EQ(runner->IsEnabled(), c.talkAtOnce);
        ASSERT_TRUE(Landed());
        Step();
        EXPECT_TRUE(runner->IsEnabled());
        EXPECT_EQ(Global::CurrentInteractNPC(), "Hope");
    }
}

// HopeScenes() is left out, so the door's scene cannot be found. The trigger must then neither
// send Hope nor freeze the player, because a talk that never opens could never end and free him.
TEST_F(DetectTuiFlyDownTest, ADoorWhoseSceneIsNotLoadedLeavesThePlayerFree) {
    engine::CapturedLog log;
    Level(7, {"26011"});
    player->AddComponent<Inventory>();
    Carrier("Door1Collider", {0, 0, 1})->AddComponent<L7DetectTuiFlyDown>();
    Step(3);
    EXPECT_FALSE(hope->m_bMovingToTarget);
    EXPECT_EQ(movement->calls.size(), 0u);
    EXPECT_FALSE(runner->IsEnabled());
    EXPECT_TRUE(log.Contains("no scene L6HopeScene5"));
}

}  // namespace
