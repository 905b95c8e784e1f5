/*
 * Decides, whenever the conversation runner is enabled, which scene a talk opens at and which text
 * is read into the scene records. Two constant tables hold the data: one ties conversation files
 * to text fields, the other ties a level and a speaker to a start scene, a rule and a file.
 * OnEnable loads the level's texts, then runs the guide step, the movement lock and the speaker
 * step, in that order. These steps share state through Global: the current speaker, the last
 * speaker handled, and whether the level was started or already visited.
 */
#include "game/conversation/TalkScenes.h"

#include <array>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeepFirst.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/Links.h"
#include "game/state/FontSizeManager.h"
#include "game/state/Global.h"
#include "game/state/Links.h"

ENGINE_REGISTER_COMPONENT(TalkScenes);

namespace {

using Asset = TalkScenes::TextAsset TalkScenes::*;

// One row ties a file name to the field its text goes into. The same name may serve several levels
// with different fields: "cass" fills m_cassXmlFilePathTextAsset at level 2 and
// m_cass2XmlFilePathTextAsset at level 3.
struct LevelFile {
    int level;  // 0: every level
    std::string_view name;
    // A pointer to member rather than to an object, so the constant table can be applied to
    // whichever runner is loading, through this->*field.
    Asset field;
};

// Which file fills which field, in the order they are referenced.
const std::array kLevelFiles{
    LevelFile{0, "guide", &TalkScenes::m_guideXmlFilePathTextAsset},
    LevelFile{0, "mentor", &TalkScenes::m_mentorXMLFilePathTextAsset},
    LevelFile{0, "hope", &TalkScenes::m_hopeXmlFilePathTextAsset},
    LevelFile{1, "guardian", &TalkScenes::m_guardianXmlFilePathTextAsset},
    LevelFile{1, "cavenpc", &TalkScenes::m_1npcXmlFilePathTextAsset},
    LevelFile{1, "traveller", &TalkScenes::m_travelerXmlFilePathTextAsset},
    LevelFile{2, "cass", &TalkScenes::m_cassXmlFilePathTextAsset},
    LevelFile{2, "fire", &TalkScenes::m_fireXmlFilePathTextAsset},
    LevelFile{2, "yeti", &TalkScenes::m_yetiXmlFilePathTextAsset},
    LevelFile{2, "fire2", &TalkScenes::m_fireperson2XmlFilePathTextAsset},
    LevelFile{3, "firespirit", &TalkScenes::m_firespiritXmlFilePathTextAsset},
    LevelFile{3, "npc", &TalkScenes::m_npcXmlFilePathTextAsset},
    LevelFile{3, "npc2", &TalkScenes::m_npc2XmlFilePathTextAsset},
    LevelFile{3, "cass", &TalkScenes::m_cass2XmlFilePathTextAsset},
    LevelFile{4, "darro", &TalkScenes::m_darroXmlFilePathTextAsset},
    LevelFile{4, "taviks", &TalkScenes::m_taviksXmlFilePathTextAsset},
    LevelFile{4, "cass", &TalkScenes::m_cass3XmlFilePathTextAsset},
    LevelFile{5, "swampguy", &TalkScenes::m_swapguyXmlFilePathTextAsset},
    LevelFile{6, "WomanoftheBridgeland", &TalkScenes::m_bridgeWomanXmlFilePathTextAsset},
    LevelFile{6, "templeGudian", &TalkScenes::m_templeGuidianXmlFilePathTextAsset},
    LevelFile{6, "cass", &TalkScenes::m_cass4XmlFilePathTextAsset},
    LevelFile{7, "npc", &TalkScenes::m_examinerXmlFilePathTextAsset},
    LevelFile{7, "guard", &TalkScenes::m_swapGuyXmlFilePathTextAsset},
    LevelFile{7, "player", &TalkScenes::m_playerNeedsHelpTextAsset},
    LevelFile{7, "cass", &TalkScenes::m_cassL7XmlFilePathTextAsset},
    LevelFile{7, "darro", &TalkScenes::m_darroL7XmlFilePathTextAsset},
    LevelFile{7, "fireman", &TalkScenes::m_firepersonL7XmlFilePathTextAsset},
    LevelFile{7, "kog", &TalkScenes::m_kogXmlFilePathTextAsset},
};

// The guide's two openings: `first` for a fresh level, `comeBack` once the level was visited or
// when the active scene is not "GuideScene".
struct GuideScenes {
    std::string_view first, comeBack;
};
// Indexed by level minus one, so the rows must stay in level order. The return scenes are written
// out because their numbers follow no pattern: 13 at level 1, 17 at level 4, 11 at level 6.
constexpr std::array<GuideScenes, 7> kGuideScenes{{
    {"GuideScene1", "GuideScene13"},
    {"L2GuideScene1", "L2GuideScene13"},
    {"L3GuideScene1", "L3GuideScene14"},
    {"L4GuideScene1", "L4GuideScene17"},
    {"L5GuideScene1", "L5GuideScene18"},
    {"L6GuideScene1", "L6GuideScene11"},
    {"L7GuideScene1", "L7GuideScene11"},
}};

// SpeakerSwitch consults the rule twice: first to decide whether the row applies at this enabling,
// then to choose which scene pointer moves. A new rule needs a case in that second switch; without
// one its file is read but no pointer moves.
enum class Rule {
    Plain,        // start scene before the hub revisit
    Mentor,       // a start scene in both cases, and the mentor flags
    Hope,         // Hope's pointer only
    Cass2,        // level 2 Cass: restarts unless the fire-person hand-off is under way
    Fireperson2,  // level 2 fire person: also re-arms Cass
    FakeHope,     // the marker before the level 3 minigames starts Hope
    // These rows have an empty start scene, so the pointer must be left alone for them; only their
    // file is read.
    Tavik,        // the minigame names the scene
    Player,       // level 7 player: at every enabling
};

// Level and speaker together are the key, since names such as "Cass" and "Fireperson" recur with
// other scenes and rules. SpeakerSwitch stops at the first matching row, so a second row with the
// same key would have no effect.
struct SpeakerRow {
    int level;
    std::string_view speaker;
    std::string_view start;
    std::string_view comeBack;  // mentors, after the hub revisit
    Rule rule;
    // Tested only under the Hope, FakeHope, Plain and Cass2 rules; setting it on a row with
    // another rule changes nothing.
    bool notMidLevel;  // no start scene after a mid-level save point
    // Must not be null, because SpeakerSwitch applies it without a check. secondFile may be null.
    Asset file;
    Asset secondFile;
    // Used for the log line only, so it need not equal the speaker name that is matched.
    std::string_view label;
};

using TS = TalkScenes;
// Speaker names are compared exactly, including case: "guardian" is lower case while "Mentor" is
// not. Two speakers can share one file and differ in the start scene, as "Cass" and "Cass_Top" do
// at level 4.
const std::array kSpeakers{
    SpeakerRow{1, "guardian", "GuardianScene1", "", Rule::Plain, false,
               &TS::m_guardianXmlFilePathTextAsset, nullptr, "Guardian"},
    SpeakerRow{1, "Mentor", "MentorScene1", "MentorScene4", Rule::Mentor, false,
               &TS::m_mentorXMLFilePathTextAsset, nullptr, "Mentor"},
    SpeakerRow{1, "1npc", "RangerScene1", "", Rule::Plain, false, &TS::m_1npcXmlFilePathTextAsset,
               nullptr, "Npc"},
    SpeakerRow{1, "Hope", "HopeScene1", "", Rule::Hope, true, &TS::m_hopeXmlFilePathTextAsset,
               nullptr, "Hope"},
    SpeakerRow{1, "Traveller", "TravellerScene1", "", Rule::Plain, false,
               &TS::m_travelerXmlFilePathTextAsset, nullptr, "Traveller"},
    SpeakerRow{2, "Mentor", "L2MentorScene1", "L2MentorScene5", Rule::Mentor, false,
               &TS::m_mentorXMLFilePathTextAsset, nullptr, "Mentor"},
    SpeakerRow{2, "Hope", "L2HopeScene1", "", Rule::Hope, true, &TS::m_hopeXmlFilePathTextAsset,
               nullptr, "Hope"},
    SpeakerRow{2, "Cass", "L2CassScene1", "", Rule::Cass2, false, &TS::m_cassXmlFilePathTextAsset,
               &TS::m_fireXmlFilePathTextAsset, "Cass"},
    SpeakerRow{2, "Fireperson", "L2FireScene1", "", Rule::Fireperson2, false,
               &TS::m_fireXmlFilePathTextAsset, nullptr, "Fire Person"},
    SpeakerRow{2, "Yeti", "L2YetiScene1", "", Rule::Plain, false, &TS::m_yetiXmlFilePathTextAsset,
               nullptr, "Yeti"},
    SpeakerRow{2, "Fireperson2", "L2Fireman2Scene1", "", Rule::Plain, false,
               &TS::m_fireperson2XmlFilePathTextAsset, nullptr, "Fireperson2"},
    SpeakerRow{3, "Mentor", "L3MentorScene1", "L3MentorScene5", Rule::Mentor, false,
               &TS::m_mentorXMLFilePathTextAsset, nullptr, "Mentor"},
    SpeakerRow{3, "npclava", "L3NpcScene1", "", Rule::Plain, false, &TS::m_npcXmlFilePathTextAsset,
               nullptr, "npclava"},
    SpeakerRow{3, "Hope", "L3HopeScene1", "", Rule::Hope, true, &TS::m_hopeXmlFilePathTextAsset,
               nullptr, "Hope"},
    SpeakerRow{3, "FakeTuiBeforeMiniGames", "L3HopeScene1", "", Rule::FakeHope, true,
               &TS::m_hopeXmlFilePathTextAsset, nullptr, "Hope"},
    SpeakerRow{3, "FirespiritA", "L3FirepspiritScene1", "", Rule::Plain, true,
               &TS::m_firespiritXmlFilePathTextAsset, nullptr, "FirepspiritA"},
    SpeakerRow{3, "Cass", "L3CassScene1", "", Rule::Plain, false, &TS::m_cass2XmlFilePathTextAsset,
               nullptr, "Cass"},
    SpeakerRow{3, "npclava2", "L3Npc2Scene1", "", Rule::Plain, false,
               &TS::m_npc2XmlFilePathTextAsset, nullptr, "npclava2"},
    SpeakerRow{4, "Mentor", "L4MentorScene1", "L4MentorScene5", Rule::Mentor, false,
               &TS::m_mentorXMLFilePathTextAsset, nullptr, "Mentor"},
    SpeakerRow{4, "Hope", "L4HopeScene1", "", Rule::Hope, false, &TS::m_hopeXmlFilePathTextAsset,
               nullptr, "Hope"},
    SpeakerRow{4, "Cass", "L4CassScene1", "", Rule::Plain, false, &TS::m_cass3XmlFilePathTextAsset,
               nullptr, "Cass"},
    SpeakerRow{4, "Cass_Top", "L4CassScene2", "", Rule::Plain, false,
               &TS::m_cass3XmlFilePathTextAsset, nullptr, "Cass"},
    SpeakerRow{4, "Darro", "L4DarroScene1", "", Rule::Plain, false,
               &TS::m_darroXmlFilePathTextAsset, nullptr, "Darro"},
    SpeakerRow{4, "Tavik1", "", "", Rule::Tavik, false, &TS::m_taviksXmlFilePathTextAsset, nullptr,
               "tavik"},
    SpeakerRow{4, "Tavik2", "", "", Rule::Tavik, false, &TS::m_taviksXmlFilePathTextAsset, nullptr,
               "tavik"},
    SpeakerRow{4, "Tavik3", "", "", Rule::Tavik, false, &TS::m_taviksXmlFilePathTextAsset, nullptr,
               "tavik"},
    SpeakerRow{4, "Tavik4", "", "", Rule::Tavik, false, &TS::m_taviksXmlFilePathTextAsset, nullptr,
               "tavik"},
    SpeakerRow{5, "Mentor", "L5MentorScene1", "L5MentorScene6", Rule::Mentor, false,
               &TS::m_mentorXMLFilePathTextAsset, nullptr, "Mentor"},
    SpeakerRow{5, "Swampguy", "L5SwampguyScene1", "", Rule::Plain, false,
               &TS::m_swapguyXmlFilePathTextAsset, nullptr, "Swampguy"},
    SpeakerRow{5, "Hope", "L5HopeScene1", "", Rule::Hope, false, &TS::m_hopeXmlFilePathTextAsset,
               nullptr, "Hope"},
    SpeakerRow{6, "Mentor", "L6MentorScene1", "L6MentorScene5", Rule::Mentor, false,
               &TS::m_mentorXMLFilePathTextAsset, nullptr, "Mentor"},
    SpeakerRow{6, "Cass", "L6CassScene1", "", Rule::Plain, false, &TS::m_cass4XmlFilePathTextAsset,
               nullptr, "Cass"},
    SpeakerRow{6, "Gatekeeper_female", "L6WomanBridgeScene1", "", Rule::Plain, false,
               &TS::m_bridgeWomanXmlFilePathTextAsset, nullptr, "Gatekeeper_female"},
    SpeakerRow{6, "Hope", "L6HopeScene1", "", Rule::Hope, true, &TS::m_hopeXmlFilePathTextAsset,
               nullptr, "Hope"},
    SpeakerRow{6, "6_npc2", "L6TempleGuardianScene1", "", Rule::Plain, false,
               &TS::m_templeGuidianXmlFilePathTextAsset, nullptr, "Temple Guardian"},
    SpeakerRow{7, "Mentor", "L7MentorScene1", "L7MentorScene3", Rule::Mentor, false,
               &TS::m_mentorXMLFilePathTextAsset, nullptr, "Mentor"},
    SpeakerRow{7, "Traveller", "L7ExaminerScene1", "", Rule::Plain, false,
               &TS::m_examinerXmlFilePathTextAsset, nullptr, "Traveller"},
    SpeakerRow{7, "Hope", "L7HopeScene1", "", Rule::Hope, false, &TS::m_hopeXmlFilePathTextAsset,
               nullptr, "Hope"},
    SpeakerRow{7, "Swampguy", "L7GuardScene1", "", Rule::Plain, false,
               &TS::m_swapGuyXmlFilePathTextAsset, nullptr, "Swampguy"},
    SpeakerRow{7, "Boy", "L7PlayerScene1", "", Rule::Player, false, &TS::m_playerNeedsHelpTextAsset,
               nullptr, "player ask for help"},
    SpeakerRow{7, "Girl", "L7PlayerScene1", "", Rule::Player, false,
               &TS::m_playerNeedsHelpTextAsset, nullptr, "player ask for help"},
    SpeakerRow{7, "Cass", "L7CassScene1", "", Rule::Plain, false, &TS::m_cassL7XmlFilePathTextAsset,
               nullptr, "Cass"},
    SpeakerRow{7, "Darro", "L7DarroScene1", "", Rule::Plain, false,
               &TS::m_darroL7XmlFilePathTextAsset, nullptr, "Darro"},
    SpeakerRow{7, "Fireperson", "L7CanyonDwellerScene1", "", Rule::Plain, false,
               &TS::m_firepersonL7XmlFilePathTextAsset, nullptr, "FirePerson"},
    SpeakerRow{7, "KingOfGnats", "L7KogScene1", "", Rule::Plain, false,
               &TS::m_kogXmlFilePathTextAsset, nullptr, "KOG"},
};

// The level goes into both the folder and the file name: level 3 and "cass" give "LevelData/Level
// 3/cass_3". No file extension is added.
std::string ConversationPath(int level, std::string_view name) {
    return "LevelData/Level " + std::to_string(level) + "/" + std::string(name) + "_" +
           std::to_string(level);
}

// Matches "GameMid" anywhere in the save point's name; an empty name counts as not mid-level.
bool MidLevelSavePoint() {
    return Global::loadedSavePoint.find("GameMid") != std::string::npos;
}

// The level 2 ice-cave door: while the player carries its fire, Hope's level
// 2 conversation does not start from its beginning.
bool CarriesIceDoorFire() {
    // A missing object, a missing component or one of another type all end in false, since
    // dynamic_cast of a null pointer yields null. Hope's conversation is then not held back.
    engine::GameObject* door = Global::GetGameObjectByID("32003");
    engine::Component* component = door ? door->GetComponent("IceCaveDoor") : nullptr;
    auto* fields = dynamic_cast<IceCaveDoorFields*>(component);
    return fields && fields->m_bGotL2OpenDoorFire;
}

}  // namespace

// ---- pointers ---------------------------------------------------------------

void TalkScenes::SetCurrentDialogue(std::string_view _scene) {
    // The old scene must be saved before it is overwritten. Only one step is remembered, so
    // setting the same scene twice makes previous and current equal.
    _mPriviousScene = m_currentScene;
    m_currentScene = std::string(_scene);
}

// Keeps the same one-step history as SetCurrentDialogue. Hope's tuiScene is not touched and has no
// such history here.
void TalkScenes::MoveSpeakerScene(const std::string& scene) {
    _mPriviousScene = m_currentScene;
    m_currentScene = scene;
}

// Asks for the current speaker, not for TempTalkCharacter, which SpeakerSwitch also sets to "Hope"
// for the level 3 marker.
bool TalkScenes::IsHope() const {
    return Global::CurrentInteractNPC() == "Hope";
}

// ---- conversation files -----------------------------------------------------

void TalkScenes::LoadLevelConversation(int _levelNum) {
    // Level 3, for example, loads seven texts: guide, mentor and hope from the level 0 rows, then
    // its own four. Fields belonging to other levels keep whatever they held.
    for (const LevelFile& file : kLevelFiles) {
        if (file.level != 0 && file.level != _levelNum) continue;
        const std::string path = ConversationPath(_levelNum, file.name);
        this->*file.field = engine::Resources::LoadText(path);
        const TextAsset& text = this->*file.field;
        // Only the guide's text is reported when absent or empty; any other file may be missing
        // without a message. The test for a value comes first because text-> needs one.
        if (file.field == &TalkScenes::m_guideXmlFilePathTextAsset && (!text || text->empty())) {
            engine::Log::Error("Couldn't load: " + path);
        }
    }
    // A level outside 1 to 7 matches only the level 0 rows and ends without this message.
    if (_levelNum >= 1 && _levelNum <= 7) {
        engine::Log::Info("Level " + std::to_string(_levelNum) + " conversation data is loaded!");
    }
}

void TalkScenes::ReadFiles(const TextAsset& file, const TextAsset* second, std::string_view label) {
    // Without a reader nothing is parsed, yet the log line below is still written. The companion
    // file is read after the main one; only level 2 Cass has one, the fire person's text.
    if (m_loadSceneData) {
        m_loadSceneData->GeneralReadFromXML(file);
        if (second) m_loadSceneData->GeneralReadFromXML(*second);
    }
    engine::Log::Info("Level " + std::to_string(Global::CurrentLevelNumber()) + " " +
                      std::string(label) + " conversation data is loaded...");
}

void TalkScenes::CheckFontSize() {
    FontSizeManager::checkFontSize(m_skin);
}

// ---- lifecycle --------------------------------------------------------------

void TalkScenes::Awake() {
    // Only the runner that is kept loads texts and looks up its reader; a later copy skips both.
    if (engine::KeepFirst(instanceRef, *this)) {
        LoadLevelConversation(Global::CurrentLevelNumber());
        m_loadSceneData = GetComponent<LoadTalkSceneXMLData>();
    }
    CheckFontSize();
}

void TalkScenes::Start() {
    // Only an exact zero is replaced, so a factor that was set earlier survives.
    if (Global::ScreenWidth_Factor == 0.f) Global::ScreenWidth_Factor = 2.f;
    if (Global::ScreenHeight_Factor == 0.f) Global::ScreenHeight_Factor = 2.f;

    // Only the current level's interface object stays active, so a lookup
    // by name finds that level's exercises and handlers alone.
    for (int n = 1; n <= 7; ++n) {
        engine::GameObject* levelObject = engine::GameObject::Find("L" + std::to_string(n) + "GUI");
        // The pointer is stored before the object is switched off, because a lookup by name would
        // not find it afterwards. At level 3, L3GUI goes to slot 2 and stays active; a missing
        // object leaves a null slot.
        Global::GUIObjects[n - 1] = levelObject;
        if (levelObject && n != Global::CurrentLevelNumber()) levelObject->SetActive(false);
    }

    m_bChiceSelectedDetector.assign(4, false);
    // Nine slots, matching kPHQAQuestionCount; assign also resets any earlier answers to zero.
    m_PHQAAnswers.assign(9, 0);
    CreateVoiceSource();
    engine::GameObject* holder = engine::GameObject::Find("CapturedDataInputHolder");
    instance = holder ? holder->GetComponent("CapturedDataInput") : nullptr;
    m_firstFrameDone = true;
}

void TalkScenes::OnEnable() {
    // A later copy can be enabled too. It must stop here, or it would mark the level as started
    // and the speaker as handled in Global, and the real runner would then skip its start scenes.
    if (instanceRef.Get() != this) return;
    CheckFontSize();

    const int level = Global::CurrentLevelNumber();
    // The runner may be enabled in a level other than the one it woke in, so the texts are loaded
    // again. Level 1 relies on an earlier load, such as the one in Awake.
    if (level != 1) {
        LoadLevelConversation(level);
        m_loadSceneData = GetComponent<LoadTalkSceneXMLData>();
    }
    // The order matters: the lock tests the scene pointers after the guide step has moved them but
    // before the speaker step does.
    GuideStart();
    LockMovement();
    SpeakerSwitch();
}

void TalkScenes::GuideStart() {
    // Runs once until levelStarted is cleared, so enabling the runner again does not restart the
    // guide. "Guide" has no row in kSpeakers, which makes this the only step here that gives the
    // guide a scene.
    if (Global::levelStarted || Global::CurrentInteractNPC() != "Guide") return;
    const int level = Global::CurrentLevelNumber();
    if (level >= 1 && level <= 7) {
        const bool comeBack =
            Global::LevelSVisited || engine::SceneManager::GetActiveScene().name != "GuideScene";
        // The level check above keeps the index within the seven rows. A level 4 already visited
        // takes row 3 and moves to "L4GuideScene17", otherwise to "L4GuideScene1".
        const GuideScenes& scenes = kGuideScenes[level - 1];
        MoveSpeakerScene(std::string(comeBack ? scenes.comeBack : scenes.first));
        engine::Log::Info("Level " + std::to_string(level) +
                          (comeBack ? " Guide conversation data continue is loaded..."
                                    : " Guide conversation data is loaded..."));
    }
    if (m_loadSceneData) {
        // The file is read before the name is looked up, so that the guide's own records can
        // answer for the log line.
        m_loadSceneData->GeneralReadFromXML(m_guideXmlFilePathTextAsset);
        engine::Log::Info("Loaded Guide XML: " + m_loadSceneData->GetCharacterName(m_currentScene));
    }
    // Set even when no scene was chosen or no reader exists, so the guide step is not tried again
    // at the next enabling.
    Global::levelStarted = true;
}

void TalkScenes::LockMovement() {
    engine::GameObject* player = Global::GetPlayer();
    if (!player) return;
    // A pointer resting on one of these closing scenes means the talk is over, and the player's
    // movement is then left as it is.
    if (m_currentScene == "TerminateTalkScene") return;
    if (tuiScene == "TuiTerminateScene" || tuiScene == "L2TuiTerminateScene") return;
    if (auto* movement =
            dynamic_cast<PlayerMovementLink*>(player->GetComponent("PlayerMovement"))) {
        movement->SetMovement(false, "TalkScenes2");
    }
}

// Global::TempTalkCharacter remembers the last speaker handled, which keeps a talk in place when
// the runner is enabled again. For the level 2 Yeti, the first enabling moves to "L2YetiScene1"
// and reads the file; the next finds "Yeti" remembered and changes nothing.
void TalkScenes::SpeakerSwitch() {
    const int level = Global::CurrentLevelNumber();
    const std::string speaker = Global::CurrentInteractNPC();
    for (const SpeakerRow& row : kSpeakers) {
        if (row.level != level || row.speaker != speaker) continue;

        bool applies = Global::TempTalkCharacter != row.speaker;
        if (row.rule == Rule::Cass2) {
            // Ignores the remembered speaker: Cass restarts at each enabling unless the pointer
            // rests on one of these two scenes.
            applies =
                m_currentScene != "TerminateCassFiremanScene" && m_currentScene != "L2CassScene1_2";
        } else if (row.rule == Rule::FakeHope) {
            // Compared with "Hope" because that is the name stored below. Meeting Hope herself
            // right after the marker therefore does not restart her conversation, nor the other
            // way round.
            applies = Global::TempTalkCharacter != "Hope";
        } else if (row.rule == Rule::Player) {
            // Nothing is stored for the player, so the speaker remembered from before stays
            // remembered.
            applies = true;
        }
        // Leaves before the file is read as well, so both the pointers and the records stay as
        // they were.
        if (!applies) return;

        if (row.rule == Rule::FakeHope) {
            Global::TempTalkCharacter = "Hope";
        } else if (row.rule != Rule::Player) {
            Global::TempTalkCharacter = std::string(row.speaker);
        }
        // Set before the revisit check below, so it also holds when the start scene is skipped.
        if (row.rule == Rule::Fireperson2) Global::Level2FireguyInteraction = true;

        // With a save point containing "GameMid", level 1 Hope gets false and keeps her present
        // scene, while level 4 Hope, whose row does not set notMidLevel, still starts.
        const bool startAllowed = !(row.notMidLevel && MidLevelSavePoint());
        switch (row.rule) {
            case Rule::Mentor:
                // True on a first visit and false on a revisit. The copy in Global is written
                // together with the member so that the two agree.
                m_bTalkedWithMentor = !Global::LevelSVisited;
                Global::m_bTalkedWithMentor = m_bTalkedWithMentor;
                MoveSpeakerScene(std::string(Global::LevelSVisited ? row.comeBack : row.start));
                break;
            case Rule::Hope:
            case Rule::FakeHope:
                // Moves only Hope's own pointer; m_currentScene keeps the other speaker's place.
                // All three conditions must hold: a first visit, no mid-level block, and at level
                // 2 no ice-door fire in hand.
                if (!Global::LevelSVisited && startAllowed &&
                    !(level == 2 && CarriesIceDoorFire())) {
                    tuiScene = std::string(row.start);
                }
                break;
            case Rule::Tavik:
                break;
            case Rule::Player:
                MoveSpeakerScene(std::string(row.start));
                break;
            case Rule::Fireperson2:
                if (!Global::LevelSVisited) {
                    MoveSpeakerScene(std::string(row.start));
                    engine::GameObject* cass = engine::GameObject::Find("Cass");
                    // If Cass or her component is not found, only this step is skipped; the fire
                    // person's scene has already been set.
                    if (auto* approach =
                            cass ? cass->GetComponent("CharacterInteraction") : nullptr) {
                        approach->SetEnabled(true);
                    }
                }
                break;
            case Rule::Plain:
            case Rule::Cass2:
                // Among the rows that reach this case only "FirespiritA" sets notMidLevel; for the
                // rest the visit flag alone decides.
                if (!Global::LevelSVisited && startAllowed) {
                    MoveSpeakerScene(std::string(row.start));
                    if (row.speaker == "guardian") m_bTalkedWithGuardian = true;
                }
                break;
        }

        // Read even when no pointer moved, as on a revisit or for the Tavik rows. The null check
        // is needed because a null pointer to member must not be applied.
        ReadFiles(this->*row.file, row.secondFile ? &(this->*row.secondFile) : nullptr, row.label);
        return;
    }
}
