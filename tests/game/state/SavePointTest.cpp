// The save points as the per-user service receives them: the level-start
// code when a level or the hub loads, the mid-level code when the player's
// body enters a save trigger, nothing for a collider that is not the player,
// and never the code of an invalid level.

#include <gmock/gmock.h>

#include "engine/core/DataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/net/Reachability.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/online/CapturedDataInput.h"
#include "game/state/Global.h"
#include "game/state/levelSaveOnLoad.h"
#include "game/state/levelSaveTrigger.h"
#include "game/state/savingIcon.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "tests/game/state/SceneFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Well away from the origin, where LoadLevel puts the player's body, so a trigger is met once
// Enter moves something onto it and not at load.
constexpr Vector3 kTriggerAt{0, 0, 20};

// Level n reads entry n - 1, so 6 gives scenes[5], "Level6_Bridge". A number outside 1 to 7 falls
// back to the cave instead of reading past the array.
const char* LevelScene(int level) {
    static const char* const scenes[] = {"Level1_Cave",  "Level2_Ice",   "Level3_Lava",
                                         "Level4_Cliff", "Level5_Swamp", "Level6_Bridge",
                                         "Level7_Canyon"};
    return level >= 1 && level <= 7 ? scenes[level - 1] : "Level1_Cave";
}

// A loopback server plays the config and save service, LoadLevel builds a scene and marks where
// its requests begin, and the two Expect helpers judge what reached the server or was stored after
// that.
class SavePointTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // Frames wait for the loopback server.
        UseLockStep();
        SetReachable(true);
        // The config reply names this same server as the service address, so the saves that follow
        // arrive under /svc/ and can be read back.
        server.Reply("GET", "/cfg",
                     {.body = R"({"code":200,"data":{"token":"T1","serviceURL":")" +
                              server.Url("/svc/") + R"("}})",
                      .contentType = "application/json"});
        server.Reply("POST", "/svc/event", {.body = "ok"});
        server.Reply("POST", "/svc/UserResponse", {.body = "saved"});
    }

    // Overrides what the engine reports about the network, so a test's result does not depend on
    // the machine it runs on.
    void SetReachable(bool reachable) {
        engine().GetModule<engine::ReachabilityModule>().SetOverride(
            reachable ? engine::NetworkReachability::ViaLocalNetwork
                      : engine::NetworkReachability::NotReachable);
    }

    // A level scene with the client, the player's body at the origin and
    // save triggers of the given names, all at one spot ahead of the player.
    void LoadLevel(const std::string& scene, std::vector<std::string> triggers,
                   bool saveOnLoad = false) {
        // The client is kept across loads and a later copy stands down for
        // it: drop the last scene's, so each scene's requests start unsent.
        if (GameObject* old = GameObject::Find("CapturedDataInputHolder"))
            engine().DestroyImmediate(old);
        // The names and the flag are captured by value because the registry keeps the builder
        // after this call has returned; references to the parameters would dangle if the scene
        // were loaded again.
        scenes.Load(scene, [this, triggers, saveOnLoad] {
            client =
                GameObject::Create("CapturedDataInputHolder")->AddComponent<CapturedDataInput>();
            client->m_sGameConfigServerURL = server.Url("/cfg");
            client->m_sDynamicURL = server.Url("/svc/");
            body = GameObject::Create("Boy");
            body->AddComponent<engine::CharacterController>();
            for (const std::string& name : triggers) {
                GameObject* volume = GameObject::Create(name);
                volume->transform()->SetPosition(kTriggerAt);
                volume->AddComponent<engine::BoxCollider>()->SetTrigger(true);
                volume->AddComponent<levelSaveTrigger>();
            }
            if (saveOnLoad) GameObject::Create("SaveOnLoad")->AddComponent<levelSaveOnLoad>();
        });
        // Read after the load and before the first frame, so whatever that frame sends counts for
        // this scene and everything received earlier is skipped by Since.
        m_mark = server.received().size();
        Step();
    }

    // Teleports the mover onto the trigger, then runs three frames so physics can report the
    // contact and the trigger can react.
    void Enter(GameObject& mover) {
        mover.transform()->SetPosition(kTriggerAt);
        Step(3);
    }

    bool Until(const std::function<bool()>& predicate) { return StepUntil(predicate); }

    // The requests of one method and path since the scene loaded.
    std::vector<testing_support::ReceivedRequest> Since(const std::string& method,
                                                        const std::string& path) const {
        std::vector<testing_support::ReceivedRequest> out;
        // A copy, so the loop's bound and its elements come from one moment even if the server
        // receives more meanwhile.
        const auto all = server.received();
        for (std::size_t i = m_mark; i < all.size(); ++i) {
            if (all[i].method == method && all[i].path == path) out.push_back(all[i]);
        }
        return out;
    }

    // The save point as the service got it: the event and the progress record.
    void ExpectSaved(const std::string& code) {
        // The two posts are separate requests and may arrive in different frames, so both are
        // awaited before either is examined. A failed ASSERT leaves this helper but not the test
        // that called it.
        ASSERT_TRUE(Until([&] {
            return !Since("POST", "/svc/event").empty() &&
                   !Since("POST", "/svc/UserResponse").empty();
        })) << code;
        const auto events = Since("POST", "/svc/event");
        // Exactly one event since the mark: a test that saves twice must move m_mark or count for
        // itself. It also guards the indexing below.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_THAT(events[0].body, testing::HasSubstr(R"("type":5)"));
        // The quotes make the match exact: looking for "L1Game" with both quotes does not accept
        // "L1GameMid".
        EXPECT_THAT(events[0].body, testing::HasSubstr("\"" + code + "\""));
        EXPECT_THAT(Since("POST", "/svc/UserResponse")[0].body,
                    testing::HasSubstr(R"("SavePoint":")" + code + "\""));
    }

    // Nothing started: no request slot was filled, nothing stored or queued.
    void ExpectNothingSaved() {
        // The client's slots start empty because LoadLevel creates a new client. The stored key
        // and the queue file outlast a scene, so a test that saved earlier must clear them before
        // it calls this.
        EXPECT_EQ(client->m_sSaveURLReturn, nullptr);
        EXPECT_EQ(client->m_dynamiURLRetriever, nullptr);
        EXPECT_FALSE(engine::Prefs::HasKey("userresponse_playerprefs"));
        EXPECT_FALSE(engine::DataFolder::Exists("/failedRequests.txt"));
    }

    testing_support::LoopbackServer server;
    state_tests::TestScenes scenes;
    // Filled in by the scene builders and owned by the engine, so neither pointer may be used once
    // a later load has replaced its object.
    CapturedDataInput* client = nullptr;
    GameObject* body = nullptr;
    // Index into server.received() of the first request that Since looks at.
    std::size_t m_mark = 0;
};

TEST_F(SavePointTest, ThePlayerEnteringATriggerSavesItsLevelsCode) {
    struct Case {
        int level;
        const char* trigger;
        const char* code;
    };
    // The same trigger name yields a different code on each level: saveTrigger1 is L2GameMid1 on
    // level 2 and L7GameMid1 on level 7. An unnumbered saveTrigger gives a code without a number,
    // as in L1GameMid.
    const Case cases[] = {
        {1, "saveTrigger", "L1GameMid"},   {2, "saveTrigger1", "L2GameMid1"},
        {2, "saveTrigger2", "L2GameMid2"}, {3, "saveTrigger1", "L3GameMid1"},
        {3, "saveTrigger2", "L3GameMid2"}, {4, "saveTrigger", "L4GameMid"},
        {5, "saveTrigger", "L5GameMid"},   {6, "saveTrigger1", "L6GameMid1"},
        {6, "saveTrigger2", "L6GameMid2"}, {6, "saveTrigger3", "L6GameMid3"},
        {6, "saveTrigger4", "L6GameMid4"}, {6, "saveTrigger5", "L6GameMid5"},
        {7, "saveTrigger1", "L7GameMid1"}, {7, "saveTrigger2", "L7GameMid2"},
        {7, "saveTrigger3", "L7GameMid3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Set before the load, so the scene's components find the right level from their first
        // frame on.
        Global::CurrentLevelNumber() = c.level;
        LoadLevel(LevelScene(c.level), {c.trigger});
        Enter(*body);
        ExpectSaved(c.code);
        EXPECT_EQ(GameObject::Find(c.trigger)->GetComponent<levelSaveTrigger>()->levelMidSavePoint,
                  c.code);
        EXPECT_TRUE(m_log.Contains(std::string("trigger save point saving: ") + c.code));
        Until([&] { return Since("POST", "/svc/UserResponse").size() == 1; });
    }
}

TEST_F(SavePointTest, EveryEntrySavesAgainUnlessTheRunWasLoadedAtThatCode) {
    // A resume at L6GameMid3: the earlier trigger saves its earlier code,
    // the trigger the run was loaded at saves nothing.
    Global::CurrentLevelNumber() = 6;
    Global::loadedSavePoint = "L6GameMid3";
    LoadLevel("Level6_Bridge", {"saveTrigger3"});
    Enter(*body);
    ExpectNothingSaved();

    // A new load brings a new client and a new mark, so the silent first half cannot affect what
    // is counted here.
    LoadLevel("Level6_Bridge", {"saveTrigger2"});
    Enter(*body);
    ExpectSaved("L6GameMid2");
    // The body has to leave and be seen outside for a few frames; otherwise the second Enter would
    // move it nowhere and no new contact would begin.
    body->transform()->SetPosition({0, 0, 0});
    Step(3);
    Enter(*body);
    // The mark has not moved since the load, so the second entry shows as a total of two events.
    // ExpectSaved would reject that, as it wants exactly one.
    ASSERT_TRUE(Until([&] { return Since("POST", "/svc/event").size() == 2; }));
}

TEST_F(SavePointTest, OnlyThePlayersBodySavesNotHopeAGnatOrAPushedRock) {
    Global::CurrentLevelNumber() = 3;
    LoadLevel("Level3_Lava", {"saveTrigger1"});
    for (const char* name : {"Hope", "Gnat", "Rock"}) {
        GameObject* other = GameObject::Create(name);
        other->AddComponent<engine::SphereCollider>();
        // Kinematic, so neither gravity nor contacts shift the object from the spot where Enter
        // places it.
        other->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        Enter(*other);
        // Parked on the far side of the origin, so the next object meets the trigger alone.
        other->transform()->SetPosition({0, 0, -20});
        Step(2);
    }
    ExpectNothingSaved();
    // The trigger has not even chosen a code, which is stricter than seeing no request.
    EXPECT_TRUE(GameObject::Find("saveTrigger1")
                    ->GetComponent<levelSaveTrigger>()
                    ->levelMidSavePoint.empty());

    // The same trigger then saves for the player, which shows that its earlier silence was not a
    // trigger that cannot fire.
    Enter(*body);
    ExpectSaved("L3GameMid1");
}

TEST_F(SavePointTest, ATriggerNameTheLevelDoesNotKnowSavesNothing) {
    Global::CurrentLevelNumber() = 2;
    LoadLevel("Level2_Ice", {"saveTrigger3"});
    Enter(*body);
    ExpectNothingSaved();
    // The logged name proves the contact was noticed, so the silence comes from the unknown name
    // and not from a missed collision.
    EXPECT_TRUE(m_log.Contains("Save Point Trigger Collider Name: saveTrigger3"));
}

TEST_F(SavePointTest, TheLastTriggerOfLevelSevenClosesTheOneBefore) {
    Global::CurrentLevelNumber() = 7;
    LoadLevel("Level7_Canyon", {"saveTrigger2", "saveTrigger3"});
    // Looked up beforehand because GameObject::Find does not return an object that has been
    // switched off.
    GameObject* second = GameObject::Find("saveTrigger2");
    // Called directly because both triggers stand at kTriggerAt, where the body would enter the
    // two of them at once.
    GameObject::Find("saveTrigger3")->GetComponent<levelSaveTrigger>()->SaveToServer();
    EXPECT_FALSE(second->activeSelf());
    ExpectSaved("L7GameMid3");
}

TEST_F(SavePointTest, ALoadedSceneSavesItsStartCodeUnlessTheRunStandsAtOrAfterIt) {
    struct Case {
        const char* scene;
        int level;
        const char* loaded;
        bool backWithGem;
        const char* saved;  // "" for none
    };
    // A resume code at or past the scene's own start suppresses the save: L3GameMid2 lies after
    // L3Game. "levelEnd" is no such point, so level 4 still saves L4Game. The hub has two starts,
    // LevelsSP1 on the first visit and LevelsSP2 on the return with the gem, so a run loaded at
    // LevelsSP1 still saves the second.
    const Case cases[] = {
        {"Level1_Cave", 1, "", false, "L1Game"},
        {"Level1_Cave", 1, "L1GameMid", false, ""},
        {"Level3_Lava", 3, "L3GameMid2", false, ""},
        {"Level4_Cliff", 4, "levelEnd", false, "L4Game"},
        {"LevelS", 2, "", false, "LevelsSP1"},
        {"LevelS", 2, "LevelsSP1", true, "LevelsSP2"},
        {"LevelS", 2, "LevelsSP2", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.loaded);
        Global::CurrentLevelNumber() = c.level;
        Global::loadedSavePoint = c.loaded;
        Global::LevelSVisited = c.backWithGem;
        Global::m_bGotCurrentLevelGem = c.backWithGem;
        // An earlier case's save leaves this key behind, and ExpectNothingSaved would take it for
        // a save of the current case.
        engine::Prefs::DeleteKey("userresponse_playerprefs");
        LoadLevel(c.scene, {}, true);
        Step();
        if (*c.saved) {
            ExpectSaved(c.saved);
            // Lets the save reach the stored key before the next case deletes it, so that a late
            // write cannot follow the deletion.
            Until([&] { return engine::Prefs::HasKey("userresponse_playerprefs"); });
        } else {
            ExpectNothingSaved();
        }
    }
}

TEST_F(SavePointTest, AnInvalidLevelIsNeverSentNorStored) {
    // Both network states matter: online the code could be sent, offline it could be stored or
    // queued for later.
    for (bool online : {true, false}) {
        SCOPED_TRACE(online);
        SetReachable(online);
        Global::CurrentLevelNumber() = 8;
        LoadLevel("Level1_Cave", {}, true);
        Step(5);
        ExpectNothingSaved();
        // Checks the whole list and not just the part after the mark, so even a config request
        // would fail the test.
        EXPECT_TRUE(server.received().empty());
    }
    EXPECT_TRUE(m_log.Contains("<SAVEPOINT_Error>: level 8 is outside 1 to 7"));
}

TEST_F(SavePointTest, AFreshRunInTheCaveSavesItsStartThenItsTriggerAtEachEntry) {
    Global::CurrentPlayerName = "Boy";
    scenes.Register("GuideScene", [this] {
        client = GameObject::Create("CapturedDataInputHolder")->AddComponent<CapturedDataInput>();
        // Keeps the client alive through the change to the cave, whose scene comes from the game's
        // own builder here and not from LoadLevel.
        engine::DontDestroyOnLoad(client->gameObject());
        client->m_sGameConfigServerURL = server.Url("/cfg");
        client->m_sDynamicURL = server.Url("/svc/");
    });
    engine().scenes().LoadNow("GuideScene");
    Step();
    m_mark = server.received().size();
    engine().scenes().LoadNow("Level1_Cave");
    Step(2);
    ExpectSaved("L1Game");

    GameObject* boy = GameObject::Find("Boy");
    ASSERT_NE(boy, nullptr);
    for (int entry = 1; entry <= 2; ++entry) {
        // Moving the mark for each pass lets ExpectSaved demand one event per entry.
        m_mark = server.received().size();
        boy->transform()->SetPosition(GameObject::Find("saveTrigger")->transform()->position() -
                                      Vector3(0, 1, 0));
        Step(3);
        ExpectSaved("L1GameMid");
        boy->transform()->SetPosition({0, 0, 0});
        Step(3);
    }
}

TEST_F(SavePointTest, TheSavingIconShowsAndTurnsWhileASaveRuns) {
    scenes.Load("Level1_Cave", [] {
        GameObject::Create("loadingIcon")->AddComponent<engine::MeshRenderer>();
        GameObject::Create("SavingIcon")->AddComponent<savingIcon>();
    });
    Step();
    auto* renderer = GameObject::Find("loadingIcon")->GetComponent<engine::Renderer>();
    EXPECT_FALSE(renderer->IsEnabled());
    Global::toggleGUI = true;
    Step(30);
    EXPECT_TRUE(renderer->IsEnabled());
    // Thirty frames turn the icon by thirty degrees, one degree a frame.
    EXPECT_NEAR(renderer->transform()->eulerAngles().z, 30.f, 0.01f);
    Global::toggleGUI = false;
    Step();
    EXPECT_FALSE(renderer->IsEnabled());
    // The frame run with the flag off hides the icon without turning it, so the angle stays at 30
    // and does not reach 31.
    EXPECT_NEAR(renderer->transform()->eulerAngles().z, 30.f, 0.01f);
}

}  // namespace
