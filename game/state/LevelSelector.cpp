/*
 * Turns a button press into a forced level, a login and a scene load spread over several frames.
 * Go or ResetUser stores the target scene and the overrides, and StartLevel clears the old reads
 * and starts the login sequence on the web-service client. Update then polls that client: once the
 * login is done it enables the sync, and once ReadsDone agrees it loads levelString. The overrides
 * are statics of LogoBackgroundScreen, so they have to be set before the login starts.
 */
#include "game/state/LevelSelector.h"

#include <array>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Reachability.h"
#include "game/online/CapturedDataInput.h"
#include "game/state/Global.h"
#include "game/state/LogoBackgroundScreen.h"

ENGINE_REGISTER_COMPONENT(LevelSelector);

using engine::Log;
using engine::Prefs;

namespace {

// Level n sits at index n - 1. IngameMusicSwitch::TrackFor matches the same names, so a renamed
// scene has to change in both places or it gets no track.
constexpr std::array<const char*, 7> kLevelScenes{"Level1_Cave",  "Level2_Ice",   "Level3_Lava",
                                                  "Level4_Cliff", "Level5_Swamp", "Level6_Bridge",
                                                  "Level7_Canyon"};

// A null request counts as not done. StartLevel depends on this: a read it has reset holds Update
// back until a new request exists and has finished.
bool Done(const CapturedDataInput::Request& request) {
    return request && request->isDone();
}

bool TestAccountSet() {
    if (!Prefs::GetString(LevelSelector::kUserNameKey).empty() &&
        !Prefs::GetString(LevelSelector::kPasswordKey).empty())
        return true;
    Log::Warning("<LEVELSELECT_Warning>: no test account is set; nothing is done");
    return false;
}

// Does nothing when the lookup finds no such component on "GUI".
void EnableOnGui(const char* className, bool enabled) {
    if (auto* component = engine::FindOnObject<engine::Component>("GUI", className))
        component->SetEnabled(enabled);
}

}  // namespace

void LevelSelector::Level1() { Go({1, kLevelScenes[0], std::nullopt}); }
void LevelSelector::Level2() { Go({2, kLevelScenes[1], std::nullopt}); }
void LevelSelector::Level3() { Go({3, kLevelScenes[2], std::nullopt}); }
void LevelSelector::Level4() { Go({4, kLevelScenes[3], std::nullopt}); }
void LevelSelector::Level5() { Go({5, kLevelScenes[4], std::nullopt}); }
void LevelSelector::Level6() { Go({6, kLevelScenes[5], std::nullopt}); }
void LevelSelector::Level7() { Go({7, kLevelScenes[6], std::nullopt}); }
// Unlike LS2, this passes no save point, so an override set earlier stays in place.
void LevelSelector::LevelS() { Go({2, "LevelS", std::nullopt, true}); }
// Level 1 starts after the end of level 7, which wraps around.
void LevelSelector::G1() { Go({7, "GuideScene", "levelEnd"}); }
// The number passed is that of the level just ended: G4 passes 3 to arrive at the start of level
// 4.
void LevelSelector::G2() { Go({1, "GuideScene", "levelEnd"}); }
void LevelSelector::G3() { Go({2, "GuideScene", "levelEnd"}); }
void LevelSelector::G4() { Go({3, "GuideScene", "levelEnd"}); }
void LevelSelector::G5() { Go({4, "GuideScene", "levelEnd"}); }
void LevelSelector::G6() { Go({5, "GuideScene", "levelEnd"}); }
void LevelSelector::G7() { Go({6, "GuideScene", "levelEnd"}); }
void LevelSelector::LS1() { Go({1, "LevelS", "", true}); }
void LevelSelector::LS2() { Go({2, "LevelS", "", true}); }
void LevelSelector::LS3() { Go({3, "LevelS", "", true}); }
void LevelSelector::LS4() { Go({4, "LevelS", "", true}); }
void LevelSelector::LS5() { Go({5, "LevelS", "", true}); }
void LevelSelector::LS6() { Go({6, "LevelS", "", true}); }
void LevelSelector::LS7() { Go({7, "LevelS", "", true}); }

void LevelSelector::Go(const Jump& jump) {
    if (!TestAccountSet()) return;
    levelString = jump.scene;
    LogoBackgroundScreen::levelSelectOverride = jump.level;
    // Tests whether a save point was given, not what it contains; Level1 to Level7 give none and
    // leave the override alone.
    if (jump.savePoint) LogoBackgroundScreen::m_savePointOverride = *jump.savePoint;
    LogoBackgroundScreen::m_levelOverride = true;
    if (jump.backInTheHub) {
        Global::LevelSVisited = true;
        Global::m_bGotCurrentLevelGem = true;
    }
    StartLevel(Prefs::GetString(kUserNameKey), Prefs::GetString(kPasswordKey));
}

// The Jump borrows sceneName's characters. That holds because Go copies them into levelString
// before it returns. backInTheHub keeps its default of false, so the two hub flags in Global are
// not touched.
void LevelSelector::GotoLevel(int levelNumber, const std::string& sceneName,
                              const std::string& savePoint) {
    Go({levelNumber, sceneName.c_str(), savePoint});
}

// Logs in as the typed user but with the stored test password. A missing input field reads as an
// empty name and is refused like one.
void LevelSelector::ResetUser() {
    const std::string typed = usernameField ? usernameField->text() : std::string();
    const std::string password = Prefs::GetString(kPasswordKey);
    if (typed.empty() || password.empty()) {
        Log::Warning("<LEVELSELECT_Warning>: a user name and the test password are needed; "
                     "nothing is done");
        return;
    }
    levelString = "GuideScene";
    LogoBackgroundScreen::levelSelectOverride = 1;
    // Acted on in Update just before the scene loads, not here.
    reset = true;
    StartLevel(typed, password);
}

void LevelSelector::EraseSave() {
    if (auto* client = engine::FindOnObject<CapturedDataInput>("CapturedDataInputHolder"))
        client->SaveToServer(false, false, "", false);
}

void LevelSelector::StartLevel(const std::string& user, const std::string& password) {
    if (engine::Reachability::IsReachable()) {
        CapturedDataInput* client = engine::FindOnObject<CapturedDataInput>("CapturedDataInputHolder");
        if (!client) {
            Log::Warning("<LEVELSELECT_Warning>: no web-service client to log in with");
            return;
        }
        // From here on Update has a client to poll; the return above leaves dataInput as it was.
        dataInput = client;
        // Reads of an earlier start would pass for this one's.
        for (CapturedDataInput::Request* read :
             {&client->m_LevelDataGetRetriever, &client->m_ProcessDataGetRetriever,
              &client->m_ProcessNotebookDataGetRetriever, &client->m_sLoadURLReturn})
            read->reset();
        // Lets Update run its after-login step once for this start too.
        m_bLoginHandled = false;
        client->StartSequence(client->LoginProcess_NewJsonSchema(user, password));
        return;
    }
    // Without a network there is no login: the two screens come on if a character is stored,
    // otherwise nothing happens.
    if (!Prefs::GetString("character_playerprefs").empty()) {
        EnableOnGui("LogosScreen", true);
        EnableOnGui("LogoBackgroundScreen", true);
    }
}

// Level 1 waits for three reads, level 3 for those and the notebook. The level number comes from
// Global, not from the button pressed.
bool LevelSelector::ReadsDone() const {
    const CapturedDataInput* client = dataInput.Get();
    if (!client) return false;
    if (!Done(client->m_LevelDataGetRetriever) || !Done(client->m_ProcessDataGetRetriever) ||
        !Done(client->m_sLoadURLReturn))
        return false;
    // Level 1 has no notebook to read.
    return Global::CurrentLevelNumber() <= 1 || Done(client->m_ProcessNotebookDataGetRetriever);
}

void LevelSelector::Update() {
    CapturedDataInput* client = dataInput.Get();
    // The last test ends the polling once a load has been requested.
    if (!client || !Done(client->m_ProcessLoginAPIDrupal) || m_bSceneLoading) return;
    if (!m_bLoginHandled) {
        // What the login screen does after its login: the config address from the reply.
        client->GetTokenAfterLoginDrupalAPI_NewJsonSchema();
        // Follows the token step, so the sync is enabled after the login reply has been processed.
        EnableOnGui("LogoBackgroundScreen", true);
        m_bLoginHandled = true;
    }
    if (!ReadsDone()) return;
    Log::Info("Finished logging in.");
    // Goes before the load, so the chosen scene starts without the stored copy.
    if (reset) Prefs::DeleteKey("userresponse_playerprefs");
    engine::SceneManager::LoadScene(levelString);
    EnableOnGui("LogoBackgroundScreen", false);
    // Nothing in this class clears the flag, so one instance loads one scene.
    m_bSceneLoading = true;
}
