// The mid-level resume of every level: where the player stands again and the
// world state rebuilt for the loaded code, as the characters, props, Hope and
// the conversation runner of the level scene see it.

#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/exercises/DisplayQuestion.h"
#include "game/exercises/OpenChest.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/TalkScenes.h"
#include "game/state/Global.h"
#include "game/state/Links.h"
#include "game/state/loadDictionaryVars.h"
#include "game/world/CharacterInteraction.h"
#include "game/world/GnatsCombat.h"
#include "support/EngineFixture.h"
#include "tests/game/state/SceneFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// What the stand-ins were asked to do, in words.
std::vector<std::string> g_effects;

// Adds one line to the shared record. The wording is part of the test: the expected lists in
// kCases compare these strings exactly.
void Effect(std::string what) {
    g_effects.push_back(std::move(what));
}

// Stand-ins for the components of later subsystems, under their real names.
class HopeTalk : public engine::Component, public HopeTalkLink {
public:
    void HopeFlyTo(const std::string& id) override { Effect("fly " + id); }
};
class ObjectMovement : public engine::Component, public ObjectMovementLink {
public:
    // Records the object's own name, so a gate that moves through its wings shows up under the
    // wings' names.
    void StartMoving() override { Effect("moved " + gameObject()->name()); }
};
class LevelSixScript : public engine::Component, public LevelSixScriptLink {
public:
    void SetCurrentMiniGameIndex(int index) override { Effect("minigame " + std::to_string(index)); }
};
class FireSpritFlyAway : public engine::Component, public MoveAwayLink {
public:
    void StartMovingToTarget() override { Effect("away " + gameObject()->name()); }
};
class CharacterWalkAway : public engine::Component, public MoveAwayLink {
public:
    void StartMovingToTarget() override { Effect("away " + gameObject()->name()); }
};
// The handlers a resumed talk hands over to; each is done at once.
class Handler : public engine::Component {
protected:
    // Records the hand-over and switches itself off again, so the component is back at rest and
    // another hand-over would be recorded as well. The class name in the text is what the expected
    // "handed to" line is built from.
    void OnEnable() override {
        Effect("handed to " + ClassName());
        SetEnabled(false);
    }
};
class TerminateTalkScene : public Handler {};
class L6TuiWomanBridgelandSwitch : public Handler {};
class L6TuiTempleGuardianSwitch : public Handler {};
class PlayerMovement : public engine::Component, public PlayerTuiAttachLink {
public:
    // Only letting go of Hope is recorded; attaching leaves no trace in the expected lists.
    void SetTuiMovementAttach(bool attach) override {
        if (!attach) Effect("player leaves Hope");
    }
};

// Far below the positions the cases expect, so any difference from it means that the resume moved
// Hope.
constexpr Vector3 kHopeStart{0, -500, 0};
// The characters whose "talked" state World reads. BuildResumeWorld creates each of them in every
// level, so World can look them up without a null check.
const char* const kCharacters[] = {"1npc",      "Cass",     "npclava",    "npclava2",
                                   "6_npc2",    "Traveller", "Swampguy",  "Fireperson",
                                   "FirespiritA"};
// Objects a resume may switch off; World reports the ones it finds inactive.
const char* const kDeactivatable[] = {"RockGame", "BarrelGame", "saveTrigger2"};

// Gives each trigger its own place: number 3 stands at (30, 0, 5). The z of 5 keeps trigger 0 at
// (0, 0, 5) apart from (0, 0, 0), the value loadPos has when no position was loaded.
Vector3 TriggerPosition(int number) {
    return {float(10 * number), 0, 5};
}

template <class T>
void AddDisabled(GameObject& object) {
    object.AddComponent<T>()->SetEnabled(false);
}

// Every object the resume of any level names, under the current level's
// root; without the handlers the talks hand over to, when asked.
void BuildResumeWorld(int level, bool handlers) {
    // Level 0 stands for the hub, whose root has a name of its own; the others are "Level" plus
    // the number.
    GameObject* root = GameObject::Create(level == 0 ? "LevelS" : "Level" + std::to_string(level));
    auto child = [root](const std::string& name) { return GameObject::Create(name, root->transform()); };

    // The GUI, the boy and Hope are created without a parent, beside the level's root rather than
    // under it.
    GameObject* gui = GameObject::Create("GUI");
    gui->AddComponent<LoadTalkSceneXMLData>();
    AddDisabled<TalkScenes>(*gui);
    if (handlers) {
        AddDisabled<TerminateTalkScene>(*gui);
        // The level 6 handlers sit on a child of the GUI, so a resume has to look below the GUI
        // object itself to find them.
        GameObject* levelGui = GameObject::Create("L6GUI", gui->transform());
        AddDisabled<L6TuiWomanBridgelandSwitch>(*levelGui);
        AddDisabled<L6TuiTempleGuardianSwitch>(*levelGui);
    }
    GameObject::Create("Boy")->AddComponent<PlayerMovement>();
    GameObject* hope = GameObject::Create("Hope");
    hope->transform()->SetPosition(kHopeStart);
    hope->AddComponent<HopeTalk>();
    for (const char* name : kCharacters) {
        GameObject* character = child(name);
        // Disabled at the start, so a character counts as talked to only through what the resume
        // does.
        character->AddComponent<CharacterInteraction>()->SetEnabled(false);
        // Only these two can leave the scene; FirespiritA is expected to in level 3 and Swampguy
        // in level 7.
        if (std::string(name) == "FirespiritA") character->AddComponent<FireSpritFlyAway>();
        if (std::string(name) == "Swampguy") character->AddComponent<CharacterWalkAway>();
    }
    // Creates "saveTrigger" and "saveTrigger1" to "saveTrigger5" in every level, more than most
    // levels use. That is why the code L2GameMid3 finds a trigger to stand at although level 2 has
    // nothing to replay for it.
    for (int number = 0; number <= 5; ++number) {
        child(number == 0 ? "saveTrigger" : "saveTrigger" + std::to_string(number))
            ->transform()
            ->SetPosition(TriggerPosition(number));
    }
    for (const char* name : {"RockGame", "BarrelGame"}) child(name);

    GameObject* swarm = child("FightGnats");
    swarm->AddComponent<GnatsCombat>()->SetEnabled(false);
    // Added by name and left enabled, so that World can see them being switched off.
    for (const char* part : {"GnatsInteraction", "GnatsMovement"}) swarm->AddComponent(part);
    child("OpenChest")->AddComponent<OpenChest>()->SetEnabled(false);
    for (const char* prop : {"_[id]31019_chestlid", "_[id]32009_iceslab", "_[id]32010_doorr",
                             "_[id]37310_rock1", "_[id]37311_rock2", "_[id]37312_rock3",
                             "_[id]37313_rock4", "_[id]37314_rock5"})
        child(prop)->AddComponent<ObjectMovement>();
    // The gates move through the movers of their wings.
    for (const char* gate : {"_[id]37002_gateleft", "_[id]37003_gateright",
                             "_[id]37005_gateleft01", "_[id]37006_gateright01"}) {
        // The mover is on the wing, not on the gate, so the resume must search the gate's
        // children. The expected effect then reads "moved _[id]37002_gateleft_wing".
        GameObject::Create(std::string(gate) + "_wing", child(gate)->transform())
            ->AddComponent<ObjectMovement>();
    }
    for (int i = 1; i <= 4; ++i) {
        // The question hangs on a child of the conversation object, as World's search through the
        // children expects.
        GameObject* talk = child("GnatsConversation" + std::to_string(i));
        // Questions wait disabled until their gnat talks.
        GameObject::Create("Gnat", talk->transform())->AddComponent<DisplayQuestion>()->SetEnabled(false);
    }
    // Only level 6 has the script that takes a minigame index, so "minigame" effects can come from
    // that level alone.
    if (level == 6) root->AddComponent<LevelSixScript>();
}

// Each case goes through Resume, which loads a level and replays a save code, and then World,
// which turns the outcome into a list of phrases. Comparing the whole list also catches effects
// nobody expected.
class ResumeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        g_effects.clear();
        // Records which object the talk would end with. The object may be null, which is written
        // as "none" instead of being dereferenced.
        StateHooks::setTerminateTalkSceneInteractObject = [](GameObject* object) {
            Effect("end object " + (object ? object->name() : std::string("none")));
        };
    }

    // The level scene loaded and started, then the eagle's two resume calls.
    void Resume(int level, const std::string& code, bool handlers = true) {
        // Indexed with level - 1, so Resume accepts levels 1 to 7 only; the hub has no entry here.
        static const char* const scenes[] = {"Level1_Cave",  "Level2_Ice",   "Level3_Lava",
                                             "Level4_Cliff", "Level5_Swamp", "Level6_Bridge",
                                             "Level7_Canyon"};
        // Clears the globals of the previous case first; the level and the code set below would be
        // lost if this came after them.
        Global::StaticInit();
        Global::CurrentLevelNumber() = level;
        Global::loadedSavePoint = code;
        scenes_.Load(scenes[level - 1], [level, handlers] { BuildResumeWorld(level, handlers); });
        Step();
        // The run's "GUI" outlives the scenes: start each resume from a runner at rest.
        Runner()->SetCurrentDialogue("");
        Runner()->m_currentTuiScene().clear();
        // Forgets what building and starting the scene recorded, so the list holds only effects of
        // the two calls below.
        g_effects.clear();
        // Runs before saveVars: this call finds the player's place, the next one rebuilds the
        // world for the same code.
        loadDictionaryVars::loadPosition();
        loadDictionaryVars::saveVars();
        Step();
    }

    // The effects the stand-ins saw plus the state of the real components.
    std::vector<std::string> World() {
        // Starts from the recorded effects and adds the state of the real components. Those record
        // nothing themselves, so their flags are read here and put into words.
        std::vector<std::string> out = g_effects;
        const Vector3 hope = GameObject::Find("Hope")->transform()->position();
        // Hope's position is reported only if it changed, rounded to whole numbers so that the
        // expected text does not depend on float digits.
        if (hope != kHopeStart) {
            out.push_back("hope at " + std::to_string(int(std::lround(hope.x))) + " " +
                          std::to_string(int(std::lround(hope.y))) + " " +
                          std::to_string(int(std::lround(hope.z))));
        }
        for (const char* name : kCharacters) {
            if (GameObject::Find(name)->GetComponent<CharacterInteraction>()->Interacted())
                out.push_back(std::string("talked ") + name);
        }
        // Walks through every object instead of looking the names up, since the ones of interest
        // here are those that have been switched off.
        for (engine::GameObject* object : engine::Engine::Current().AllObjects()) {
            for (const char* name : kDeactivatable) {
                if (object->name() == name && !object->activeSelf())
                    out.push_back(std::string("inactive ") + name);
            }
        }
        GameObject* swarm = GameObject::Find("FightGnats");
        auto* combat = swarm->GetComponent<GnatsCombat>();
        // Both flags are needed: a fight that was never triggered, or is still going on, does not
        // count as beaten.
        if (combat->m_bIsTriggered && combat->bCombatEnded) out.push_back("gnats beaten");
        for (const char* part : {"GnatsInteraction", "GnatsMovement"}) {
            if (!swarm->GetComponent(part)->IsEnabled()) out.push_back(std::string("off ") + part);
        }
        if (GameObject::Find("OpenChest")->GetComponent<OpenChest>()->m_bTuiStartFlying)
            out.push_back("chest opened");
        for (int i = 1; i <= 4; ++i) {
            const std::string talk = "GnatsConversation" + std::to_string(i);
            auto* question = GameObject::Find(talk)->GetComponentInChildren<DisplayQuestion>(true);
            // An answer counts only if it is both correct and finished; a half-restored question
            // is left out and makes the comparison fail.
            if (question->bCorrectAnswer && question->bFinishedAnswering) out.push_back("answered " + talk);
        }
        // Reported only when set. Among the cases, L1GameMid is the one that expects it.
        if (!Global::tuiScene.empty()) out.push_back("Global.tuiScene " + Global::tuiScene);
        return out;
    }

    // Looked up again on each call rather than kept in a member, because every Resume loads a
    // scene and builds a GUI.
    TalkScenes* Runner() { return GameObject::Find("GUI")->GetComponent<TalkScenes>(); }

    state_tests::TestScenes scenes_;
};

// One row: the level and code to resume, and what must be found afterwards in the globals, the
// runner and the world.
struct ResumeCase {
    int level;
    const char* code;
    int trigger;  // 0: "saveTrigger", else "saveTrigger" + number
    // Expected current scene of the runner, and also the class name of the handler that must take
    // over. Empty means that no talk was resumed and no hand-over is expected.
    const char* scene;
    const char* tuiScene;
    const char* npc;
    // Everything World should report, apart from the "handed to" line, which the test adds from
    // the scene. The order does not matter.
    std::vector<std::string> world;
};

// Takes the first list by value, so joining onto a shared constant such as kL7Second leaves the
// constant unchanged.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// World state shared by L7GameMid2 and L7GameMid3: the later code replays the same steps and adds
// its own. It has to be defined above kCases, which copies it while the globals are being
// initialised in order of definition.
const std::vector<std::string> kL7Second{
    "player leaves Hope", "fly 37048",         "hope at -70 20 -5",
    "talked Traveller",   "talked Swampguy",   "talked Fireperson",
    "away Swampguy",      "end object Fireperson"};

// The first count conversations, numbered from 1: Answered(2) gives GnatsConversation1 and
// GnatsConversation2. Conversations beyond the count must stay unanswered, since World would
// report them.
std::vector<std::string> Answered(int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) out.push_back("answered GnatsConversation" + std::to_string(i));
    return out;
}

// Level 6 shows the replay adding up: each of the first four codes answers one more conversation
// and sets the matching minigame index. L6GameMid5 stays at index 4 with four answers, because
// there are four conversations, and hands over to the temple guardian's switch instead.
const ResumeCase kCases[] = {
    {1, "L1GameMid", 0, "TerminateTalkScene", "HopeScene2", "Guide",
     {"talked 1npc", "gnats beaten", "off GnatsInteraction", "off GnatsMovement",
      "moved _[id]31019_chestlid", "fly 31022", "fly 31025", "chest opened",
      "Global.tuiScene HopeScene2"}},
    {2, "L2GameMid1", 1, "TerminateTalkScene", "L2HopeScene2", "Cass",
     {"moved _[id]32009_iceslab", "moved _[id]32010_doorr", "end object Cass"}},
    {2, "L2GameMid2", 2, "TerminateTalkScene", "L2HopeScene2", "Hope", {"fly 32020"}},
    {3, "L3GameMid1", 1, "TerminateTalkScene", "L3TuiTerminateScene", "Hope",
     {"hope at -90 9 -70", "fly 33051", "away FirespiritA", "end object npclava"}},
    {3, "L3GameMid2", 2, "TerminateTalkScene", "L3TuiTerminateScene", "Hope",
     {"hope at -83 4 -100", "fly 33046", "away FirespiritA", "end object Hope", "talked npclava2",
      "inactive RockGame"}},
    {4, "L4GameMid", 0, "TerminateTalkScene", "L4TuiTerminateScene", "Hope",
     {"hope at 40 52 0", "fly 34031"}},
    {5, "L5GameMid", 0, "TerminateTalkScene", "L5TuiTerminateScene", "Hope", {"hope at 40 10 20"}},
    {6, "L6GameMid1", 1, "L6TuiWomanBridgelandSwitch", "L6TuiTerminateScene", "Hope",
     Join({"hope at 42 7 22", "fly 90001", "minigame 1"}, Answered(1))},
    {6, "L6GameMid2", 2, "L6TuiWomanBridgelandSwitch", "L6TuiTerminateScene", "Hope",
     Join({"hope at 70 7 27", "fly 90002", "minigame 2"}, Answered(2))},
    {6, "L6GameMid3", 3, "L6TuiWomanBridgelandSwitch", "L6TuiTerminateScene", "Hope",
     Join({"hope at 89 7 15", "fly 90003", "minigame 3"}, Answered(3))},
    {6, "L6GameMid4", 4, "L6TuiWomanBridgelandSwitch", "L6TuiTerminateScene", "Hope",
     Join({"hope at 98 4 9", "fly 36051", "minigame 4"}, Answered(4))},
    {6, "L6GameMid5", 5, "L6TuiTempleGuardianSwitch", "L6TuiTerminateScene", "",
     Join({"hope at 64 10 -13", "fly 360961", "minigame 4", "talked 6_npc2"}, Answered(4))},
    {7, "L7GameMid1", 1, "TerminateTalkScene", "L7TuiTerminateScene", "Swampguy",
     {"player leaves Hope", "fly 37011", "hope at -132 -5 -16", "talked Traveller",
      "talked Swampguy", "away Swampguy", "end object Swampguy",
      "moved _[id]37002_gateleft_wing", "moved _[id]37003_gateright_wing",
      "moved _[id]37005_gateleft01_wing", "moved _[id]37006_gateright01_wing"}},
    {7, "L7GameMid2", 2, "TerminateTalkScene", "L7TuiTerminateScene", "Hope", kL7Second},
    {7, "L7GameMid3", 3, "TerminateTalkScene", "L7TuiTerminateScene", "Hope",
     Join(kL7Second, {"inactive BarrelGame", "inactive saveTrigger2", "moved _[id]37310_rock1",
                      "moved _[id]37311_rock2", "moved _[id]37312_rock3", "moved _[id]37313_rock4",
                      "moved _[id]37314_rock5"})},
    // A trigger number the level does not have puts the player there and replays nothing.
    {2, "L2GameMid3", 3, "", "", "Guide", {}},
};

TEST_F(ResumeTest, EachMidLevelCodePutsThePlayerAtItsTriggerAndRebuildsTheLevel) {
    for (const ResumeCase& c : kCases) {
        SCOPED_TRACE(c.code);
        Resume(c.level, c.code);
        const Vector3 expected = TriggerPosition(c.trigger);
        EXPECT_EQ(Global::loadPos, expected);
        EXPECT_EQ(Runner()->GetCurrentScene(), c.scene);
        EXPECT_EQ(Runner()->m_currentTuiScene(), c.tuiScene);
        EXPECT_EQ(Global::CurrentInteractNPC(), c.npc);
        // The level's talk files are at hand for Hope's next fly-down.
        const std::string hopeScene = c.level == 1 ? "HopeScene3" : "L" + std::to_string(c.level) + "HopeScene";
        // A missing asset becomes an empty string, which fails the match with a readable message
        // rather than throwing. For levels other than 1 the name is a prefix: "L2HopeScene" also
        // matches a numbered scene of that level.
        EXPECT_THAT(Runner()->m_hopeXmlFilePathTextAsset.value_or(""), testing::HasSubstr(hopeScene));
        // The talk's stored scene names the component that takes over again.
        std::vector<std::string> world = c.world;
        if (*c.scene) world.push_back(std::string("handed to ") + c.scene);
        // Compared without order, because World lists the recorded effects before the component
        // states, whatever order the resume worked in.
        EXPECT_THAT(World(), testing::UnorderedElementsAreArray(world));
    }
}

// Expects exactly the world of the L6GameMid2 case without its "handed to" line, so the missing
// handler costs the hand-over and nothing else.
TEST_F(ResumeTest, AHandlerTheSceneLacksIsLoggedAndTheRestOfTheReplayStillRuns) {
    Resume(6, "L6GameMid2", false);
    EXPECT_TRUE(m_log.Contains("<RESUME_Error>: nothing takes over at \"L6TuiWomanBridgelandSwitch\""));
    EXPECT_THAT(World(), testing::UnorderedElementsAreArray(
                             Join({"hope at 70 7 27", "fly 90002", "minigame 2"}, Answered(2))));
    EXPECT_EQ(Global::CurrentInteractNPC(), "Hope");
}

// Looks at the components World does not cover: the lock and the fight must be disabled as well as
// marked done, so neither starts again for a player who is past them.
TEST_F(ResumeTest, TheChestLockIsLeftOpenedAndDisabled) {
    Resume(1, "L1GameMid");
    auto* lock = GameObject::Find("OpenChest")->GetComponent<OpenChest>();
    EXPECT_TRUE(lock->m_bTuiStartFlying);
    EXPECT_FALSE(lock->IsEnabled());
    EXPECT_FALSE(GameObject::Find("FightGnats")->GetComponent<GnatsCombat>()->IsEnabled());
    // The second flight replaces the first: Hope ends up out of the cave.
    std::vector<std::string> flights;
    // Reads the raw record because it keeps the order of the calls, which the unordered comparison
    // of the case table cannot check.
    for (const std::string& effect : g_effects) {
        if (effect.starts_with("fly ")) flights.push_back(effect);
    }
    EXPECT_THAT(flights, testing::ElementsAre("fly 31022", "fly 31025"));
}

// All four codes are resumed in level 3. Even "L3Game", that level's own starting code, must not
// replay anything, since the scene as loaded is already right for it.
TEST_F(ResumeTest, CodesThatAreNotMidLevelLeaveThePlayerAndTheWorldAlone) {
    for (const char* code : {"", "L3Game", "LevelsSP2", "levelEnd"}) {
        SCOPED_TRACE(code);
        Resume(3, code);
        // The untouched value. Trigger 0 would have given (0, 0, 5), so a wrongly matched code
        // cannot go unnoticed.
        EXPECT_EQ(Global::loadPos, Vector3(0, 0, 0));
        EXPECT_TRUE(World().empty());
        EXPECT_EQ(Runner()->GetCurrentScene(), "");
    }
}

// Makes the two resume calls itself, because Resume reaches through the GUI's runner and this
// scene has no GUI.
TEST_F(ResumeTest, AResumeInASceneThatLacksItsObjectsSkipsThemAndLogsEach) {
    Global::StaticInit();
    Global::CurrentLevelNumber() = 4;
    Global::loadedSavePoint = "L4GameMid";
    // A bare root, with no trigger, GUI or Hope, so each lookup of the L4GameMid replay comes back
    // empty.
    scenes_.Load("Level4_Cliff", [] { GameObject::Create("Level4"); });
    Step();
    loadDictionaryVars::loadPosition();
    loadDictionaryVars::saveVars();
    EXPECT_EQ(Global::loadPos, Vector3(0, 0, 0));
    // The globals are still set although every object was missing, which shows that the replay
    // carried on past the failed lookups.
    EXPECT_EQ(Global::CurrentInteractNPC(), "Hope");
    EXPECT_TRUE(m_log.Contains("<RESUME_Error>: no object \"saveTrigger\""));
    EXPECT_TRUE(m_log.Contains("<RESUME_Error>: no object \"GUI\""));
    EXPECT_TRUE(m_log.Contains("<RESUME_Error>: no object \"Hope\""));
}

}  // namespace
