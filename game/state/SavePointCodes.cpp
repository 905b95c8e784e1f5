/*
 * Maps save triggers to codes on the way out, and codes to triggers and scenes on the way back.
 * Fixed tables hold the pairs, and codes coming back are matched by substring, so a start code and
 * its mid-level variants share one scene entry. A saver gets its code from MidLevelCode and passes
 * it to SendSavePoint; a resume reads the stored code from Global in LoadSavePointScene, and
 * ResumeTriggerName tells where in the level to begin.
 */
#include "game/state/SavePointCodes.h"

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/SceneManager.h"
#include "game/conversation/TalkScenes.h"
#include "game/online/CapturedDataInput.h"
#include "game/state/Global.h"
#include "game/state/TextSearch.h"

namespace game::savepoints {

namespace {

// The user-event type of a save point.
constexpr int kSavePointEvent = 5;

struct NumberedTrigger {
    int level;
    std::string_view trigger;
    std::string_view code;
};

// Levels 1, 4 and 5 have a single trigger and save one code whatever its name.
constexpr std::array<std::string_view, 7> kSingleTriggerCode{
    "L1GameMid", "", "", "L4GameMid", "L5GameMid", "", ""};

// Looked up by level and trigger together, because the same trigger names come back on several
// levels.
constexpr std::array<NumberedTrigger, 12> kNumberedTriggers{{
    {2, "saveTrigger1", "L2GameMid1"},
    {2, "saveTrigger2", "L2GameMid2"},
    {3, "saveTrigger1", "L3GameMid1"},
    {3, "saveTrigger2", "L3GameMid2"},
    {6, "saveTrigger1", "L6GameMid1"},
    {6, "saveTrigger2", "L6GameMid2"},
    {6, "saveTrigger3", "L6GameMid3"},
    {6, "saveTrigger4", "L6GameMid4"},
    {6, "saveTrigger5", "L6GameMid5"},
    {7, "saveTrigger1", "L7GameMid1"},
    {7, "saveTrigger2", "L7GameMid2"},
    {7, "saveTrigger3", "L7GameMid3"},
}};

struct LevelScene {
    std::string_view code;
    const char* scene;
};

// Substring tests: a mid-level code ("L2GameMid1") loads its level like the start code.
constexpr std::array<LevelScene, 7> kLevelScenes{{
    {"L1Game", "Level1_Cave"},
    {"L2Game", "Level2_Ice"},
    {"L3Game", "Level3_Lava"},
    {"L4Game", "Level4_Cliff"},
    {"L5Game", "Level5_Swamp"},
    {"L6Game", "Level6_Bridge"},
    {"L7Game", "Level7_Canyon"},
}};

}  // namespace

bool IsMidLevelCode(std::string_view code) {
    return Contains(code, "GameMid");
}

std::string FeedbackScoresText() {
    const auto& s = Global::userFeedBackScore;
    return "[" + std::to_string(s[0]) + ", " + std::to_string(s[1]) + ", " +
           std::to_string(s[2]) + "]";
}

std::string MidLevelCode(int level, std::string_view triggerName) {
    // Guards the index level - 1 below. A level out of range gives empty text here, not
    // "saveFailed".
    if (level < 1 || level > 7) return "";
    // An empty entry sends the level on to the numbered table. Level 4 gives "L4GameMid" for
    // whatever trigger name; level 2 with "saveTrigger2" falls through and gives "L2GameMid2".
    if (!kSingleTriggerCode[level - 1].empty()) return std::string(kSingleTriggerCode[level - 1]);
    for (const NumberedTrigger& t : kNumberedTriggers) {
        if (t.level == level && t.trigger == triggerName) return std::string(t.code);
    }
    return "";
}

std::string ResumeTriggerName(std::string_view code) {
    // "L6GameMid4" matches at the digit 4 and gives "saveTrigger4". "L4GameMid" matches no digit
    // and falls to the unnumbered name below. The numbered forms must be tried first, since they
    // contain "GameMid" as well.
    for (char digit = '1'; digit <= '5'; ++digit) {
        if (Contains(code, std::string("GameMid") + digit)) return std::string("saveTrigger") + digit;
    }
    return IsMidLevelCode(code) ? "saveTrigger" : "";
}

bool NamesAScene(std::string_view code) {
    // The hub codes are tested apart because they have no row in the level table.
    if (Contains(code, "Levels")) return true;
    for (const LevelScene& level : kLevelScenes) {
        if (Contains(code, level.code)) return true;
    }
    return false;
}

void LoadSavePointScene(LevelLoad levelLoad) {
    // A finished level is not resumed, so its stored code is left unused here.
    if (Global::levelComplete) return;
    const std::string code = Global::loadedSavePoint;
    if (Contains(code, "Levels")) {
        // "LevelsSP2" stands for the hub after the gem's return, so the flags that go with it are
        // set before the hub loads; "LevelsSP1" leaves them as they are.
        if (Contains(code, "LevelsSP2")) {
            Global::m_bGotCurrentLevelGem = true;
            Global::LevelSVisited = true;
        }
        const int level = Global::CurrentLevelNumber();
        if (level == 1 || level == 2) {
            if (level == 1) Global::CurrentInteractNPC() = "guardian";
            if (auto* runner = engine::FindOnObject<TalkScenes>("GUI")) {
                runner->SetCurrentDialogue("GuideEndTransition");
                runner->SetEnabled(false);
            }
        }
        engine::SceneManager::LoadScene("LevelS");
        engine::Log::Info("Loading Levels...");
    }
    // The hub codes contain none of these entries, so "LevelsSP1" loads nothing more here. A code
    // that matches no entry, such as "levelEnd", loads no scene at all.
    for (const LevelScene& level : kLevelScenes) {
        if (!Contains(code, level.code)) continue;
        if (levelLoad == LevelLoad::InBackground)
            engine::SceneManager::LoadSceneAsync(level.scene);
        else
            engine::SceneManager::LoadScene(level.scene);
        engine::Log::Info(std::string("Loading ") + level.scene + "...");
    }
}

void SendSavePoint(engine::Component& owner, CapturedDataInput* client, const std::string& code,
                   const std::string& feedback) {
    const int level = Global::CurrentLevelNumber();
    // Tested before the client, so the error is logged even when there is no client to send with.
    if (code == kSaveFailed) {
        // The service would hand this code back as the run's save point and
        // the next start would find no scene for it.
        engine::Log::Error("<SAVEPOINT_Error>: level " + std::to_string(level) +
                           " is outside 1 to 7; the save point is not saved");
        return;
    }
    if (!client) return;
    owner.StartSequence(client->SavePointEventToServer_NewJsonSchema(kSavePointEvent, level, code));
    owner.StartSequence(client->SaveOnServerOrLocal(level, feedback, code, false));
}

}  // namespace game::savepoints
