/*
 * Puts a level back into the state that a mid-level save code stands for. loadPosition turns the
 * loaded code into a trigger name and stores that trigger's position in Global::loadPos. saveVars
 * picks the resume function of the current level, which is a list of calls to small helpers: hand
 * the talk back, place Hope, mark characters as talked to, set props moving, switch objects off.
 * The helpers find objects and components by name and pass over what is absent, so later steps
 * still run. The results live in the scene's components and in Global.
 */
#include "game/state/loadDictionaryVars.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/ScriptSwitchTable.h"
#include "game/conversation/TalkScenes.h"
#include "game/state/Global.h"
#include "game/state/SavePointCodes.h"
#include "game/state/Links.h"
#include "game/state/TextSearch.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::Contains;
using Log = engine::Log;

constexpr std::string_view kTag = "RESUME_Error";

std::string Text(const Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
           ")";
}

// A resumed scene is expected to hold everything named here; one that does
// not still resumes, with what it has.
GameObject* Need(std::string_view objectName) {
    GameObject* object = GameObject::Find(objectName);
    if (!object) Log::Error("<" + std::string(kTag) + ">: no object \"" + std::string(objectName) + "\"");
    return object;
}

template <class Link>
Link* LinkOn(GameObject* object, std::string_view className) {
    // A null object returns quietly, because Need has already logged the failed lookup for callers
    // that use it.
    if (!object) return nullptr;
    // GetComponent by name gives a base pointer, and dynamic_cast crosses from there to the link
    // interface. A missing component and one that does not implement Link both end as null and are
    // logged the same way.
    auto* link = dynamic_cast<Link*>(object->GetComponent(className));
    if (!link) engine::detail::LogMissing(kTag, object->name(), className, true);
    return link;
}

template <class Link>
Link* LinkOn(std::string_view objectName, std::string_view className) {
    return engine::RequireOnObject<Link>(objectName, className, kTag);
}

// Components of that class on the object and below it, inactive ones included.
template <class Link>
void EachLinkIn(GameObject* object, std::string_view className, auto&& action) {
    // Depth first: the object itself, then the subtree of each child. A null object ends the walk
    // without a log line, so callers can pass the result of a failed lookup straight in.
    if (!object) return;
    if (auto* link = dynamic_cast<Link*>(object->GetComponent(className))) action(*link);
    for (engine::Transform* child : object->transform()->children())
        EachLinkIn<Link>(child->gameObject(), className, action);
}

// ---- the verbs of the replay ----

// The run was saved just as a talk had handed control to the component the
// scene names; that component takes over again now, the way it did at the
// talk's end, and the rest of the replay then puts the world in place
// around it. Hope's pointer is left to the level's fly-downs, which name her
// next scene.
void ResumeConversation(std::string_view scene, std::string_view tuiScene) {
    TalkScenes* runner = engine::RequireOnObject<TalkScenes>("GUI", kTag);
    if (!runner) return;
    // Both scene names are stored before the hand-off below, so that whatever takes over finds the
    // runner already at the resumed scene.
    runner->SetCurrentDialogue(scene);
    runner->m_currentTuiScene() = std::string(tuiScene);
    // A scene without a row in the switch table has nobody to hand control to. That is no error:
    // the names stay set and the function ends.
    if (!game::FindSwitchRow(scene)) return;
    auto* reader = runner->GetComponent<LoadTalkSceneXMLData>();
    // HandOffTo is what passes control on; a missing reader and a refused hand-off give the same
    // message, and the replay goes on after either.
    if (!reader || !reader->HandOffTo(scene))
        Log::Error("<" + std::string(kTag) + ">: nothing takes over at \"" + std::string(scene) + "\"");
}

void HopeFlyTo(std::string_view pointId) {
    if (auto* hope = LinkOn<HopeTalkLink>("Hope", "HopeTalk")) hope->HopeFlyTo(std::string(pointId));
}

void PlaceHope(const Vector3& position) {
    // Recorded before the lookup, so tempPosition holds the resume place even if the scene has no
    // Hope.
    loadDictionaryVars::tempPosition = position;
    if (GameObject* hope = Need("Hope")) hope->transform()->SetPosition(position);
}

void HopeAt(const Vector3& position, std::string_view pointId) {
    // Position first, then the flight: the other way round, the flight would be asked for while
    // Hope still stood at her old place.
    PlaceHope(position);
    HopeFlyTo(pointId);
}

void TalkedTo(std::string_view character) {
    if (auto* talk = LinkOn<CharacterInteractionLink>(character, "CharacterInteraction"))
        talk->SetInteracted(true);
}

void Moved(GameObject* prop) {
    // Reaches movers on child objects too, so naming the parent of a group sets the whole group
    // moving.
    EachLinkIn<ObjectMovementLink>(prop, "ObjectMovement",
                                   [](ObjectMovementLink& mover) { mover.StartMoving(); });
}

void Moved(std::string_view propName) {
    Moved(Need(propName));
}

void AnsweredGnats(int count) {
    // Object names count from 1 and the marking is cumulative: a count of 2 marks
    // "GnatsConversation1" and "GnatsConversation2".
    for (int i = 1; i <= count; ++i) {
        EachLinkIn<DisplayQuestionLink>(Need("GnatsConversation" + std::to_string(i)),
                                        "DisplayQuestion",
                                        [](DisplayQuestionLink& q) { q.MarkAnsweredRight(); });
    }
}

void EndObject(std::string_view character) {
    GameObject* object = Need(character);
    // The hook is tested because calling an empty std::function throws. If the lookup failed, the
    // hook is handed null.
    if (StateHooks::setTerminateTalkSceneInteractObject)
        StateHooks::setTerminateTalkSceneInteractObject(object);
}

void StartMovingAway(std::string_view character, std::string_view className) {
    if (auto* mover = LinkOn<MoveAwayLink>(character, className)) mover->StartMovingToTarget();
}

void Deactivate(std::string_view objectName) {
    if (GameObject* object = Need(objectName)) object->SetActive(false);
}

void LevelSixMiniGameIndex(int index) {
    if (auto* level = LinkOn<LevelSixScriptLink>("Level6", "LevelSixScript"))
        level->SetCurrentMiniGameIndex(index);
}

void SetEnabled(GameObject* object, std::string_view className, bool enabled) {
    // Unlike LinkOn, says nothing when the component is absent; it needs only the base class, so
    // no link interface is involved.
    if (!object) return;
    if (engine::Component* component = object->GetComponent(className)) component->SetEnabled(enabled);
}

// ---- the levels ----

void ResumeLevel1() {
    // The code is not looked at here: whichever mid-level code was loaded at level 1, the result
    // is this one state.
    TalkedTo("1npc");
    if (GameObject* swarm = Need("FightGnats")) {
        // The fight is marked as ended before the three scripts are switched off, which leaves the
        // swarm in place but without its behaviour.
        if (auto* combat = LinkOn<GnatsCombatLink>(swarm, "GnatsCombat")) combat->MarkCombatEnded();
        for (const char* part : {"GnatsCombat", "GnatsInteraction", "GnatsMovement"})
            SetEnabled(swarm, part, false);
    }
    Moved("_[id]31019_chestlid");
    GameObject* chest = Need("OpenChest");
    // Enabled only for the steps up to the matching call below; the component is left switched off
    // when the level is resumed.
    SetEnabled(chest, "OpenChest", true);
    // Out of the cave at once: the second flight replaces the first.
    HopeFlyTo("31022");
    HopeFlyTo("31025");
    if (auto* lock = LinkOn<OpenChestLink>(chest, "OpenChest")) lock->SetTuiStartFlying(true);
    SetEnabled(chest, "OpenChest", false);
    ResumeConversation("TerminateTalkScene", "HopeScene2");
    Global::tuiScene = "HopeScene2";
}

void ResumeLevel2(const std::string& code) {
    // Codes are matched by the part after the level prefix, since saveVars has already chosen the
    // level.
    if (Contains(code, "GameMid1")) {
        // These props are looked up by id instead of by object name, so a miss is not logged by
        // Need; a null result is simply passed over.
        for (const char* id : {"32009", "32010"}) Moved(Global::GetGameObjectByID(id));
        ResumeConversation("TerminateTalkScene", "L2HopeScene2");
        Global::CurrentInteractNPC() = "Cass";
        EndObject("Cass");
    } else if (Contains(code, "GameMid2")) {
        HopeFlyTo("32020");
        ResumeConversation("TerminateTalkScene", "L2HopeScene2");
        Global::CurrentInteractNPC() = "Hope";
    }
}

void ResumeLevel3(const std::string& code) {
    struct Row {
        const char* code;
        Vector3 hope;
        const char* flyTo;
        const char* endObject;
    };
    // One row for each save trigger, with what differs between them; the steps common to both are
    // written once in the loop.
    static const std::array<Row, 2> rows{{
        {"GameMid1", {-90, 9, -70}, "33051", "npclava"},
        {"GameMid2", {-83, 4, -100}, "33046", "Hope"},
    }};
    for (const Row& row : rows) {
        // For example, "L3GameMid2" passes over the first row and takes the second: Hope is put at
        // (-83, 4, -100), flies to "33046" and becomes the end object.
        if (!Contains(code, row.code)) continue;
        ResumeConversation("TerminateTalkScene", "L3TuiTerminateScene");
        HopeAt(row.hope, row.flyTo);
        StartMovingAway("FirespiritA", "FireSpritFlyAway");
        Global::CurrentInteractNPC() = "Hope";
        EndObject(row.endObject);
        // Extra steps for the second point only: its character has been talked to and the rock
        // game is over, so the game's object is switched off.
        if (Contains(code, "GameMid2")) {
            TalkedTo("npclava2");
            Deactivate("RockGame");
        }
        // At most one row applies, so the search ends at the first match.
        return;
    }
}

void ResumeLevel6(const std::string& code) {
    struct Row {
        const char* code;
        Vector3 hope;
        const char* flyTo;
        int gnatsAnswered;
    };
    // Each door passed: one more gnat answered, the next minigame up.
    static const std::array<Row, 4> doors{{
        {"GameMid1", {42, 7, 22}, "90001", 1},
        {"GameMid2", {70, 7, 27}, "90002", 2},
        {"GameMid3", {89, 7, 15}, "90003", 3},
        {"GameMid4", {98, 4, 9}, "36051", 4},
    }};
    // "GameMid3", for instance, puts Hope at (89, 7, 15), sends her to "90003", marks gnats 1 to 3
    // as answered and sets the minigame index to 3.
    for (const Row& row : doors) {
        if (!Contains(code, row.code)) continue;
        ResumeConversation("L6TuiWomanBridgelandSwitch", "L6TuiTerminateScene");
        Global::CurrentInteractNPC() = "Hope";
        HopeAt(row.hope, row.flyTo);
        AnsweredGnats(row.gnatsAnswered);
        // The same number serves twice, as the count of answered gnats and as the minigame index.
        // A new row must keep the two in step or get a field of its own.
        LevelSixMiniGameIndex(row.gnatsAnswered);
        return;
    }
    // Kept out of the table because it resumes another conversation and clears the current
    // character. The gnat count and the minigame index stay at 4, as at "GameMid4".
    if (Contains(code, "GameMid5")) {
        ResumeConversation("L6TuiTempleGuardianSwitch", "L6TuiTerminateScene");
        Global::CurrentInteractNPC() = "";
        AnsweredGnats(4);
        LevelSixMiniGameIndex(4);
        HopeAt({64, 10, -13}, "360961");
        TalkedTo("6_npc2");
    }
}

void ResumeLevel7(const std::string& code) {
    const bool first = Contains(code, "GameMid1");
    // The second and third points share one state; the third adds its own steps at the end of the
    // function.
    const bool later = Contains(code, "GameMid2") || Contains(code, "GameMid3");
    // Leaves before anything is touched, so an unknown code does not detach the player or start a
    // talk.
    if (!first && !later) return;
    if (GameObject* player = Global::GetPlayer()) {
        // Done before ResumeConversation, so the player's attachment is already off when control
        // is handed over.
        if (auto* movement = LinkOn<PlayerTuiAttachLink>(player, "PlayerMovement"))
            movement->SetTuiMovementAttach(false);
    }
    ResumeConversation("TerminateTalkScene", "L7TuiTerminateScene");
    if (first) {
        HopeAt({-132, -5, -16}, "37011");
        TalkedTo("Traveller");
        TalkedTo("Swampguy");
        StartMovingAway("Swampguy", "CharacterWalkAway");
        Global::CurrentInteractNPC() = "Swampguy";
        EndObject("Swampguy");
        for (const char* gate : {"_[id]37002_gateleft", "_[id]37003_gateright",
                                 "_[id]37005_gateleft01", "_[id]37006_gateright01"})
            Moved(gate);
        // The first point ends here; the steps below describe the later state, with Hope and the
        // end object set differently.
        return;
    }
    HopeAt({-70, 20, -5}, "37048");
    for (const char* character : {"Traveller", "Swampguy", "Fireperson"}) TalkedTo(character);
    StartMovingAway("Swampguy", "CharacterWalkAway");
    Global::CurrentInteractNPC() = "Hope";
    EndObject("Fireperson");
    if (Contains(code, "GameMid3")) {
        Deactivate("BarrelGame");
        // The number in the id runs one behind the rock's own: rock 1 is "_[id]37310_rock1" and
        // rock 5 is "_[id]37314_rock5".
        for (int rock = 1; rock <= 5; ++rock)
            Moved("_[id]3731" + std::to_string(rock - 1) + "_rock" + std::to_string(rock));
        // Repeats what levelSaveTrigger does when the player enters "saveTrigger3", since a
        // resumed run must not save at the earlier trigger again.
        Deactivate("saveTrigger2");
    }
}

}  // namespace

void loadDictionaryVars::loadPosition() {
    const std::string trigger = game::savepoints::ResumeTriggerName(Global::loadedSavePoint);
    // With no trigger name, or no such object in the scene, Global::loadPos keeps the value it
    // had.
    if (trigger.empty()) return;
    GameObject* object = Need(trigger);
    if (!object) return;
    Global::loadPos = object->transform()->position();
    if (trigger == "saveTrigger") Log::Info("loadPos:" + Text(Global::loadPos));
}

void loadDictionaryVars::saveVars() {
    // A copy, so the level functions work on one unchanging code even if a component they wake up
    // assigns Global::loadedSavePoint.
    const std::string code = Global::loadedSavePoint;
    // Codes for the start of a level stop here, as they have no world state to rebuild.
    if (!game::savepoints::IsMidLevelCode(code)) return;
    // The run skipped the guide's talk at this level, whose start reads the
    // level's talk files; Hope's fly-downs look her scenes up there.
    if (auto* runner = engine::FindOnObject<TalkScenes>("GUI"))
        runner->LoadLevelConversation(Global::CurrentLevelNumber());
    switch (Global::CurrentLevelNumber()) {
        case 1: ResumeLevel1(); break;
        case 2: ResumeLevel2(code); break;
        case 3: ResumeLevel3(code); break;
        case 4:
            ResumeConversation("TerminateTalkScene", "L4TuiTerminateScene");
            HopeAt({40, 52, 0}, "34031");
            Global::CurrentInteractNPC() = "Hope";
            break;
        case 5:
            ResumeConversation("TerminateTalkScene", "L5TuiTerminateScene");
            // Level 5 only places Hope; unlike level 4, it gives her no flight point.
            PlaceHope({40, 10, 20});
            Global::CurrentInteractNPC() = "Hope";
            break;
        case 6: ResumeLevel6(code); break;
        case 7: ResumeLevel7(code); break;
        // Level numbers outside 1 to 7 change nothing beyond the talk files loaded above.
        default: break;
    }
}
