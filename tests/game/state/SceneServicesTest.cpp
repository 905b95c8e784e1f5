// The services that act when a scene has loaded: the player's body dressed
// in the stored look, the hub's beacons of the gems already won, the copies
// of keep-first root objects cleared away, the stick control set up.

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Prefs.h"
#include "engine/net/Reachability.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/online/CapturedDataInput.h"
#include "game/state/CheckContolActive.h"
#include "game/state/Global.h"
#include "game/state/Links.h"
#include "game/state/PlayerInfoLoadOnLevelLoad.h"
#include "game/state/RemoveDuplicateObjects.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "tests/game/state/SceneFixture.h"

namespace {

using engine::GameObject;

// Builds a stored look in which just the gender and hair style vary: Look("Girl", 4) has
// "userGender":"Girl" and "userHairStyle":4. The body name is pasted in unescaped, so it must not
// contain quotes.
std::string Look(const char* body, int hair) {
    return std::string(R"({"Character":{"userGender":")") + body + R"(","userHairStyle":)" +
           std::to_string(hair) +
           R"(,"userHairColor":[1,1,1,1],"userSkinColor":[1,1,1,1],"userEyeColor":[1,1,1,1],)"
           R"("userClothColor":[1,1,1,1],"userTrimTextureNum":0,"userTrimColor":[1,1,1,1],)"
           R"("userBackPackNum":1,"userBodyType":0}})";
}

// Searches inactive objects too and asks for an enabled renderer on an object whose parents are
// active as well. A missing object also gives false, so false alone does not tell hidden from
// absent.
bool Shown(const std::string& name) {
    GameObject* object = engine::FindObjectAnyState(name);
    auto* renderer = object ? object->GetComponent<engine::Renderer>() : nullptr;
    return renderer && renderer->IsEnabled() && object->activeInHierarchy();
}

// Stand-ins for the hub's prop mover and light switch, under their real names.
class ObjectMovement : public engine::Component, public ObjectMovementLink {
public:
    void StartMoving() override { started = true; }
    bool started = false;
};
class LightHolder : public engine::Component, public LightHolderLink {
public:
    void EnableLights() override { on = true; }
    bool on = false;
};

class SceneServicesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // Frames wait for the loopback server's replies.
        UseLockStep();
        // Offline before the guide scene loads, so its objects start without a network and each
        // test that needs one switches it on.
        SetReachable(false);
        // The run's persistent objects, as the guide scene leaves them.
        scenes.Load("GuideScene", [this] {
            client =
                GameObject::Create("CapturedDataInputHolder")->AddComponent<CapturedDataInput>();
            engine::DontDestroyOnLoad(client->gameObject());
            GameObject::Create("PlayerInfoLoad")->AddComponent<PlayerInfoLoadOnLevelLoad>();
        });
        Step();
    }

    void SetReachable(bool reachable) {
        engine().GetModule<engine::ReachabilityModule>().SetOverride(
            reachable ? engine::NetworkReachability::ViaLocalNetwork
                      : engine::NetworkReachability::NotReachable);
    }

    // Two frames let the requested load take place and the services that answer to it run.
    void LoadGameScene(const char* name) {
        engine::SceneManager::LoadScene(name);
        Step(2);
    }

    // Collects every visible style from 1 to 11 in ascending order, so comparing with a single
    // number also proves that no second hair style is showing.
    std::vector<int> HairShown(const std::string& prefix) {
        std::vector<int> out;
        for (int style = 1; style <= 11; ++style) {
            if (Shown(prefix + "_hair_" + std::to_string(style))) out.push_back(style);
        }
        return out;
    }

    state_tests::TestScenes scenes;
    CapturedDataInput* client = nullptr;
};

TEST_F(SceneServicesTest, ALoadedLevelShowsTheStoredBodyWithItsHairOfflineAndOnline) {
    struct Case {
        bool online;
        const char* body;
        const char* other;
        const char* prefix;
        int hair;
    };
    for (const Case& c :
         {Case{false, "Girl", "Boy", "girl", 4}, Case{true, "Boy", "Girl", "boy", 9}}) {
        SCOPED_TRACE(c.body);
        testing_support::LoopbackServer server;
        engine::Prefs::SetString("character_playerprefs", Look(c.body, c.hair));
        if (c.online) {
            server.Reply("GET", "/svc/Character",
                         {.body = Look(c.body, c.hair), .contentType = "application/json"});
            client->m_sDynamicURL = server.Url("/svc/");
            // With the stored copy gone, the look in the online case can come from the server
            // alone.
            engine::Prefs::DeleteKey("character_playerprefs");
        }
        SetReachable(c.online);
        LoadGameScene("Level1_Cave");
        if (c.online) {
            // The reply takes an unknown number of frames, so the online case waits for both the
            // name and the hair. Offline, the frames run by LoadGameScene are enough.
            ASSERT_TRUE(StepUntil([&] {
                return Global::CurrentPlayerName == c.body &&
                       Shown(std::string(c.prefix) + "_hair_" + std::to_string(c.hair));
            }));
            EXPECT_EQ(server.ReceivedOn("GET", "/svc/Character").size(), 1u);
        }
        EXPECT_TRUE(GameObject::Find(c.body));
        EXPECT_FALSE(GameObject::Find(c.other)) << "the other body is switched off";
        EXPECT_THAT(HairShown(c.prefix), testing::ElementsAre(c.hair));
        // Expected in the offline case as well, so this message does not tell where the look came
        // from.
        EXPECT_TRUE(m_log.Contains("Customization data is loaded from server..."));
    }
}

TEST_F(SceneServicesTest, TheGuideSceneReadsNoLook) {
    SetReachable(true);
    // Runs the builder from SetUp a second time, which also points client at the new copy. That
    // copy may be the one standing down, so the surviving holder is looked up by name.
    LoadGameScene("GuideScene");
    // The guide scene brings its own client; one of the two stands down.
    GameObject* holder = GameObject::Find("CapturedDataInputHolder");
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->GetComponent<CapturedDataInput>()->m_LevelDataGetRetriever, nullptr);
    EXPECT_TRUE(m_log.Contains("Level information is loaded from the server..."));
    EXPECT_FALSE(m_log.Contains("Customization data is loaded from server..."));
}

TEST_F(SceneServicesTest, TheHubLightsTheBeaconsOfTheLevelsAlreadyPlayed) {
    for (int level : {1, 3, 7}) {
        SCOPED_TRACE(level);
        Global::CurrentLevelNumber() = level;
        LoadGameScene("LevelS");
        for (int gem = 1; gem <= 7; ++gem) {
            const std::string n = std::to_string(gem);
            // The gem of the current level is not yet won: level 1 lights none, level 3 lights
            // gems 1 and 2, and level 7 lights 1 to 6.
            const bool lit = gem < level;
            EXPECT_EQ(Shown("Gem" + n), lit) << gem;
            // The number appears twice in the name: gem 2 gives "_[id]30042_lightening2".
            EXPECT_EQ(Shown("_[id]3004" + n + "_lightening" + n), lit) << gem;
            // The particle object must exist for unlit gems too, since just its emission is
            // switched; a hub without it would make this chain dereference null.
            EXPECT_EQ(GameObject::Find("GemActive" + n + " Particle")
                          ->GetComponent<engine::ParticleSystem>()
                          ->emission()
                          .enabled,
                      lit)
                << gem;
        }
        EXPECT_TRUE(GameObject::Find("Portal Transition Particle")
                        ->GetComponent<engine::ParticleSystem>()
                        ->isPlaying());
    }
}

TEST_F(SceneServicesTest, AHubThatLacksAGemsObjectsStillLightsTheOthers) {
    // Level 4 asks for gems 1 to 3, so the missing Gem2 lies in the middle and the loop has to
    // carry on past it.
    Global::CurrentLevelNumber() = 4;
    scenes.Register("LevelS", [] {
        for (int gem = 1; gem <= 3; ++gem) {
            const std::string n = std::to_string(gem);
            if (gem != 2) GameObject::Create("Gem" + n)->AddComponent<ObjectMovement>();
            GameObject::Create("Gem" + n + " Lights")->AddComponent<LightHolder>();
        }
    });
    LoadGameScene("LevelS");
    EXPECT_TRUE(engine::FindOnObject<ObjectMovement>("Gem1")->started);
    EXPECT_TRUE(engine::FindOnObject<ObjectMovement>("Gem3")->started);
    for (const char* lights : {"Gem1 Lights", "Gem2 Lights", "Gem3 Lights"})
        EXPECT_TRUE(engine::FindOnObject<LightHolder>(lights)->on) << lights;
    // Each absent object is named in a warning of its own. This hub has no particle objects at
    // all, so even gem 3, which is otherwise complete, gets one.
    EXPECT_TRUE(m_log.Contains("<PLAYERINFO_Warning>: the hub has no \"Gem2\""));
    EXPECT_TRUE(m_log.Contains("<PLAYERINFO_Warning>: the hub has no \"GemActive3 Particle\""));
}

TEST_F(SceneServicesTest, DuplicateRootObjectsGoInTheSixthFrameAndTheLastCopyStays) {
    std::vector<GameObject*> canvases;
    scenes.Load("Level1_Cave", [&] {
        for (int i = 0; i < 3; ++i) {
            canvases.push_back(GameObject::Create("Canvas"));
            GameObject::Create("Text", canvases.back()->transform());
        }
        // An inactive root of the same name, there to show that it neither counts as a duplicate
        // nor becomes the copy that is kept.
        GameObject::Create("Canvas")->SetActive(false);
        GameObject::Create("Cleaner")->AddComponent<RemoveDuplicateObjects>();
    });
    // A Ref turns false when its object is destroyed, whereas the raw pointers in canvases would
    // dangle.
    const engine::Ref<GameObject> last(canvases.back());
    const engine::Ref<GameObject> first(canvases.front());
    Step(5);
    EXPECT_TRUE(first) << "nothing goes before the sixth frame";
    Step();
    EXPECT_FALSE(first);
    ASSERT_TRUE(last);
    int canvasCount = 0;
    int textCount = 0;
    // Four canvases were made, three active and one inactive, and the first two active ones go,
    // which leaves two. Their Text children go with them, so one of three remains.
    for (GameObject* object : engine::Engine::Current().AllObjects()) {
        canvasCount += object->name() == "Canvas";
        textCount += object->name() == "Text";
    }
    EXPECT_EQ(canvasCount, 2) << "the last active copy and the inactive one";
    EXPECT_EQ(textCount, 1) << "same-named children are not duplicates";
    Step(10);
    EXPECT_TRUE(last) << "it acts once";
}

// Counts how often the stick control is switched on.
class StickProbe : public engine::Component {
public:
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

TEST_F(SceneServicesTest, TheStickControlIsCycledOnceInTheFirstFrameItIsActive) {
    StickProbe* probe = nullptr;
    CheckContolActive* check = nullptr;
    scenes.Load("Level1_Cave", [&] {
        GameObject* stick = GameObject::Create("MobileSingleStickControl");
        probe = stick->AddComponent<StickProbe>();
        // Switched off while the scene is still being built, so the probe's OnEnable has not run
        // and its count starts at 0.
        stick->SetActive(false);
        check = GameObject::Create("Check")->AddComponent<CheckContolActive>();
    });
    Step(3);
    EXPECT_FALSE(check->bValidated);
    EXPECT_EQ(probe->enables, 0);
    // Switching the object on counts one enabling at once; the check then turns it off and on in
    // the next frame, which makes two.
    probe->gameObject()->SetActive(true);
    EXPECT_EQ(probe->enables, 1);
    Step();
    EXPECT_TRUE(check->bValidated);
    EXPECT_EQ(probe->enables, 2) << "off and on again";
    Step(5);
    // Once bValidated is set the control is left alone; a repeated cycle would raise the count in
    // these frames.
    EXPECT_EQ(probe->enables, 2);
    EXPECT_EQ(check->m_ObjectMobileController.Get(), probe->gameObject());
}

}  // namespace
