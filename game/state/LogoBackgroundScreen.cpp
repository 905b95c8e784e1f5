/*
 * Brings the player's saved state into Global, frame by frame, through requests that the
 * web-service client runs. Each Update picks the online or the offline path afresh: online,
 * CurrentStage derives the due stage from flags and request pointers, Walk runs stages until one
 * has to wait, and the next frame picks up there; offline, the stored copies are read in a single
 * pass. Both paths meet in LevelStartEvent, and ReadsSettled then tells the loading screen that
 * Global can be used. restartApplication stands apart: it waits for the last save, tears the run's
 * objects down and loads the guide scene again.
 */
#include "game/state/LogoBackgroundScreen.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "game/online/CapturedDataInput.h"
#include "game/online/TokenHolderLegacy.h"
#include "game/state/FontSizeManager.h"
#include "game/state/Global.h"
#include "game/state/LoadingScreenCanvas.h"

ENGINE_REGISTER_COMPONENT(LogoBackgroundScreen);
ENGINE_STATICS_RESET(LogoBackgroundScreen) {
    LogoBackgroundScreen::levelSelectOverride = -1;
    LogoBackgroundScreen::m_levelOverride = false;
    LogoBackgroundScreen::m_savePointOverride.clear();
}

using engine::Log;

namespace {

constexpr int kMaxEmptyServiceAddresses = 5;
constexpr float kFailedFileWait = 10.f;

// A request that was never started is null and counts as not done, so a stage polling it keeps
// waiting.
bool Done(const CapturedDataInput::Request& request) {
    return request && request->isDone();
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

void Run(CapturedDataInput& client, engine::StepSequence sequence) {
    client.StartSequence(std::move(sequence));
}

}  // namespace

void LogoBackgroundScreen::OnEnable() {
    // A fall-back to the stored copies holds for the sync it ended; every
    // sync starts by trying the servers again.
    m_bForcedOffline = false;
    if (LoadingScreenCanvas* canvas = LoadingScreenCanvas::Instance()) canvas->Show();
}

// Without a client the sync has nothing to run: SyncStep takes neither path and ReadsSettled
// answers true, so the loading screen does not wait for it.
void LogoBackgroundScreen::Start() {
    if (engine::GameObject* holder = engine::GameObject::Find("CapturedDataInputHolder")) {
        instance = holder->GetComponent<CapturedDataInput>();
    }
    if (engine::GameObject* holder = engine::GameObject::Find("TokenHolder")) {
        instanceTHL = holder->GetComponent<TokenHolderLegacy>();
    }
    if (m_skin) {
        m_skin->label.normal.textColor = engine::Color(0, 0, 0, 1);
        FontSizeManager::checkFontSize(m_skin);
    }
}

// Leaves the once-per-life flags alone, so a file check already made is not repeated after a
// retry. m_bForcedOffline stays as well; OnEnable clears that one.
void LogoBackgroundScreen::ResetMemberVariables() {
    m_bGotDynamicTokenDone = false;
    m_bGotDynamicURLDone = false;
    m_bGotLoadAvatarDone = false;
    m_bHasLevelNumber = false;
    m_bGotCharacter = false;
    m_bGotProgress = false;
    m_bGotNotebook = false;
    m_bGotSavingPoint = false;
    m_bSendEventStart = false;
    m_DObWaiting4Secconds = false;
    m_bWaiting4Secconds = false;
    m_bWaiting4SeccondsDone = false;
    m_bSavePointFromStoredCopy = false;
}

void LogoBackgroundScreen::Update() {
    SyncStep();
}

void LogoBackgroundScreen::SyncStep() {
    // Back from the hub: the guide's end-of-level conversation takes over.
    if (Global::LevelSVisited && engine::SceneManager::GetActiveScene().name == "GuideScene") {
        if (LoadingScreenCanvas* canvas = LoadingScreenCanvas::Instance()) canvas->Hide();
        SetEnabled(false);
        if (engine::Component* logos = gameObject()->GetComponent("LogosScreen")) {
            logos->SetEnabled(false);
        }
        if (engine::Component* talk = gameObject()->GetComponent("TalkScenes")) {
            talk->SetEnabled(true);
        }
    }

    CapturedDataInput* client = instance.Get();
    // Tested anew each frame, so a lost connection switches paths midway. The online stages set
    // none of m_bGotCharacter, m_bGotProgress and m_bGotNotebook, so the offline step then reads
    // these from the stored copies even if server reads were started. m_bGotSavingPoint is shared,
    // and a save-point read begun online is not repeated.
    const bool online = engine::Reachability::IsReachable() && client &&
                        !client->bNoDynamicURL_AFTERATTEMPTS && !m_bForcedOffline;
    if (online) {
        OnlineStep(*client);
    } else if (client) {
        OfflineStep(*client);
    }
    if (client) LevelStartEvent(*client);
}

// The last argument, true, asks for the stored copy; the online stages pass false. Each flag goes
// up as its read starts, so later offline frames do nothing until the flags are cleared.
void LogoBackgroundScreen::OfflineStep(CapturedDataInput& client) {
    if (!m_bGotCharacter) {
        Run(client,
            client.ReadUserLevelDataFromServer_NewJsonSchema(Global::CurrentLevelNumber(), true));
        Log::Info("<Character from Server>");
        m_bGotCharacter = true;
    }
    if (!m_bGotProgress) {
        Run(client, client.ReadUserProgressDataFromServer_NewJsonSchema(true));
        Log::Info("<Progress from Server>");
        m_bGotProgress = true;
    }
    if (!m_bGotNotebook) {
        // The stored progress has set the level by now.
        if (Global::CurrentLevelNumber() > 1) {
            Run(client, client.ReadUserProgressNoteBookDataFromServer_NewJsonSchema(
                            Global::CurrentLevelNumber(), true));
            Log::Info("<Notebook from Server>");
        }
        m_bGotNotebook = true;
    }
    if (!m_bGotSavingPoint) {
        Log::Info("Call - loadSavePointFromServer");
        Run(client, client.loadSavePointFromServer_NewJsonSchema(true));
        Log::Info("<Saving point>");
        // Should the connection return, this makes the online walk skip the file check and the
        // avatar read, and keeps an empty service address from starting a retry.
        m_bGotLoadAvatarDone = true;
        m_bGotSavingPoint = true;
        m_bSavePointFromStoredCopy = true;
    }
}

// The forced level goes in after the config and the file check and before
// the reads that carry the level; the diagnostic line sits between the
// progress read and the reads that wait for it.
void LogoBackgroundScreen::OnlineStep(CapturedDataInput& client) {
    Walk(client, OnlineStage::LogIn, OnlineStage::CheckFailedFile);
    ApplyForcedLevel(client);
    Walk(client, OnlineStage::WaitAfterResend, OnlineStage::ReadProgress);
    if (client.m_ProcessDataGetRetriever) {
        Log::Info(std::string("Con1: True Con 2: ") + TrueFalse(m_bGotDynamicURLDone) +
                  " Con 3: " + TrueFalse(client.m_ProcessDataGetRetriever->isDone()) + " Con 4: " +
                  TrueFalse(m_bGotCheckingFile) + " Con 5: " + TrueFalse(m_bWaiting4SeccondsDone) +
                  " Con 6: " + TrueFalse(!client.bDynamicURL_ATTEMPTING));
    }
    Walk(client, OnlineStage::ReadRest, OnlineStage::ReadRest);
}

// The first unmet condition decides, so the tests must stand in the order of the enumerators,
// which Walk compares. With the config read, the file check and wait over and the avatar not read,
// the answer is ReadAvatar; once that read is started, a null m_ProcessDataGetRetriever gives
// ReadProgress.
LogoBackgroundScreen::OnlineStage LogoBackgroundScreen::CurrentStage(
    const CapturedDataInput& client) const {
    if (m_bReLogin || !client.m_ProcessLoginAPIDrupal || m_bWaitingForReLoginServerDone)
        return OnlineStage::LogIn;
    if (!m_bGotDynamicTokenDone) return OnlineStage::FetchConfig;
    if (!m_bGotDynamicURLDone) return OnlineStage::ReadConfig;
    // After a retry the file check is not made again, but the wait it
    // decided still has to be marked over.
    if (!m_bGotLoadAvatarDone && (!m_bGotCheckingFile || m_bUploadingFile ||
                                  (!m_DObWaiting4Secconds && !m_bWaiting4SeccondsDone)))
        return OnlineStage::CheckFailedFile;
    if (m_DObWaiting4Secconds && !m_bWaiting4SeccondsDone) return OnlineStage::WaitAfterResend;
    if (!m_bGotLoadAvatarDone) return OnlineStage::ReadAvatar;
    if (!client.m_ProcessDataGetRetriever) return OnlineStage::ReadProgress;
    const bool notebookDue =
        Global::CurrentLevelNumber() > 1 && !client.m_ProcessNotebookDataGetRetriever;
    if (!client.m_sLoadURLReturn || notebookDue) return OnlineStage::ReadRest;
    return OnlineStage::Settled;
}

// One frame can pass several stages. If a config reply with an address has come and there is no
// file to re-send, the first Walk runs ReadConfig and CheckFailedFile, and the second starts the
// avatar read and then stops at ReadProgress until that read is done.
void LogoBackgroundScreen::Walk(CapturedDataInput& client, OnlineStage first, OnlineStage last) {
    for (OnlineStage at = CurrentStage(client); at >= first && at <= last;) {
        RunStage(at, client);
        const OnlineStage next = CurrentStage(client);
        // Still waiting here, or sent back by a retry: the next frame goes on.
        if (next <= at) break;
        at = next;
    }
}

bool LogoBackgroundScreen::ReadyToRead(const CapturedDataInput& client) const {
    return m_bGotDynamicURLDone && m_bGotCheckingFile && m_bWaiting4SeccondsDone &&
           !client.bDynamicURL_ATTEMPTING;
}

void LogoBackgroundScreen::RunStage(OnlineStage stage, CapturedDataInput& client) {
    switch (stage) {
        case OnlineStage::LogIn: {
            // With the credentials typed earlier in this process; a login
            // from the login screen leaves a finished request and skips this.
            if (m_bReLogin || !client.m_ProcessLoginAPIDrupal) {
                TokenHolderLegacy* holder = instanceTHL.Get();
                Run(client,
                    client.LoginProcess_NewJsonSchema(holder ? holder->username : std::string(),
                                                      holder ? holder->password : std::string()));
                m_bReLogin = false;
                m_bWaitingForReLoginServerDone = true;
                // On the first login m_bGotConfigURLDone is still false, so the case runs on and
                // ends the stage in the same frame. On a retry it is true: the break leaves
                // m_bWaitingForReLoginServerDone up, and the next frame lowers it below. The
                // login's reply is awaited in FetchConfig, not here.
                if (m_bGotConfigURLDone) break;
            }
            if (!m_bGotConfigURLDone) {
                client.GetTokenAfterLoginDrupalAPI_NewJsonSchema();
                m_bGotConfigURLDone = true;
            }
            m_bWaitingForReLoginServerDone = false;
            break;
        }
        case OnlineStage::FetchConfig: {
            const auto& login = client.m_ProcessLoginAPIDrupal;
            if (client.m_sGameConfigServerURL.empty() || (login && !login->isDone())) break;
            Run(client, client.SendOffGameConfigURL_NewJsonSchema(client.m_sGameConfigServerURL));
            m_bGotDynamicTokenDone = true;
            Log::Info("<Token & Dynamic URL from Server>");
            break;
        }
        case OnlineStage::ReadConfig: {
            if (!Done(client.m_dynamiURLRetriever)) break;
            client.GetTokenAndDynamicURL_NewJsonSchema();
            // Has to be set before the address is tested, because a retry clears it through
            // ResetMemberVariables. Set afterwards it would stay true, and the sync would pass
            // ReadConfig without looking at the new reply.
            m_bGotDynamicURLDone = true;
            Log::Info("<Token & Dynamic URL from JSON>");
            if (m_bGotLoadAvatarDone) break;
            if (client.m_sDynamicURL.empty()) {
                RetryEmptyServiceAddress(client);
            } else if (client.attemps <= kMaxEmptyServiceAddresses - 1) {
                client.bDynamicURL_ATTEMPTING = false;
                client.bGotDynamicURL_RESPONSE_NULL = false;
            }
            break;
        }
        // With a file to re-send this takes two frames: the first starts the upload and stays in
        // the stage, the second orders the wait. Without one, m_bWaiting4SeccondsDone is set
        // straight away and WaitAfterResend is skipped.
        case OnlineStage::CheckFailedFile: {
            // A re-send is not awaited: the frame after it starts the wait.
            if (m_bUploadingFile) {
                m_bUploadingFile = false;
                m_bGotCheckingFile = true;
                m_DObWaiting4Secconds = true;
            } else if (!m_bGotCheckingFile && client.HasFailedRequests()) {
                Log::Info("cGoingtoUploadScript");
                m_bUploadingFile = true;
                Run(client, client.startFileUpload());
            } else {
                m_bGotCheckingFile = true;
                if (!m_DObWaiting4Secconds) m_bWaiting4SeccondsDone = true;
            }
            break;
        }
        // m_bWaiting4Secconds keeps later frames from starting a second wait. bWaitingForSeconds
        // goes up before Wait starts, because the test below reads it in the same frame; the stage
        // lasts until that flag is lowered outside this class.
        case OnlineStage::WaitAfterResend: {
            if (!m_bWaiting4Secconds) {
                client.bWaitingForSeconds = true;
                Run(client, client.Wait(kFailedFileWait));
                m_bWaiting4Secconds = true;
            }
            if (client.bWaitingForSeconds) {
                Log::Info("WAITING....");
                break;
            }
            Log::Info("STOP WAITING");
            m_bWaiting4Secconds = false;
            m_bWaiting4SeccondsDone = true;
            break;
        }
        case OnlineStage::ReadAvatar: {
            if (!ReadyToRead(client)) break;
            Run(client, client.ReadUserLevelDataFromServer_NewJsonSchema(
                            Global::CurrentLevelNumber(), false));
            Log::Info("<Character from Server>");
            m_bGotLoadAvatarDone = true;
            break;
        }
        case OnlineStage::ReadProgress: {
            if (client.m_sGameLoginToken.empty() || !ReadyToRead(client) ||
                !Done(client.m_LevelDataGetRetriever))
                break;
            // The read sets it again when it ends; a flag left from an earlier
            // sync would start the level-start event before the level is known.
            client.bLevelNumberLoaded = false;
            // No flag is set here: CurrentStage leaves this stage once m_ProcessDataGetRetriever
            // is filled.
            Run(client, client.ReadUserProgressDataFromServer_NewJsonSchema(false));
            Log::Info("<Progress from Server>");
            break;
        }
        case OnlineStage::ReadRest: {
            // The progress read has to be over, because it sets the level that decides whether a
            // notebook is read and which one.
            if (!Done(client.m_ProcessDataGetRetriever) || !ReadyToRead(client)) break;
            if (Global::CurrentLevelNumber() > 1 && !client.m_ProcessNotebookDataGetRetriever) {
                Run(client, client.ReadUserProgressNoteBookDataFromServer_NewJsonSchema(
                                Global::CurrentLevelNumber(), false));
                Log::Info("<Notebook from Server>");
            }
            // The notebook goes first, so once a save-point request exists, a due notebook has its
            // request too. ReadsSettled relies on this when it takes a null notebook request to
            // mean that none is due.
            if (!client.m_sLoadURLReturn && !client.m_sGameLoginToken.empty()) {
                Log::Info("Call - loadSavePointFromServer");
                Run(client, client.loadSavePointFromServer_NewJsonSchema(false));
                Log::Info("<Saving point>");
                m_bGotLoadAvatarDone = true;
                m_bGotSavingPoint = true;
            }
            break;
        }
        case OnlineStage::Settled:
            break;
    }
}

// Five empty service addresses in a row send the sync to the stored copies
// (the next frame takes the offline branch).
void LogoBackgroundScreen::RetryEmptyServiceAddress(CapturedDataInput& client) {
    Log::Warning("Dynamic URL NULL:" + client.m_sDynamicURL);
    // The count lives in the client, so the reset below does not touch it. Counts 1 to 4 each lead
    // to a new login and config fetch; at 5, bNoDynamicURL_AFTERATTEMPTS rules out the online path
    // in SyncStep.
    client.attemps += 1;
    if (client.attemps < kMaxEmptyServiceAddresses) {
        client.bDynamicURL_ATTEMPTING = true;
        ResetMemberVariables();
        m_bReLogin = true;
    } else {
        client.bDynamicURL_ATTEMPTING = false;
        client.bGotDynamicURL_RESPONSE_NULL = true;
        client.bNoDynamicURL_AFTERATTEMPTS = true;
    }
}

// The one-shot flag is cleared so that the save goes out once. levelSelectOverride stays set,
// since the progress read that follows must keep the forced level; LevelStartEvent clears it.
void LogoBackgroundScreen::ApplyForcedLevel(CapturedDataInput& client) {
    if (levelSelectOverride == -1 || !m_levelOverride) return;
    m_levelOverride = false;
    Global::CurrentLevelNumber() = levelSelectOverride;
    client.SaveToServer(false, false, m_savePointOverride, false);
}

void LogoBackgroundScreen::LevelStartEvent(CapturedDataInput& client) {
    if (!m_bGotSavingPoint || m_bSendEventStart || !client.bLevelNumberLoaded) return;
    Run(client,
        client.SaveLevelStartEndEventToServer_NewJsonSchema(2, Global::CurrentLevelNumber()));
    m_bSendEventStart = true;
    levelSelectOverride = -1;
}

// m_bSendEventStart is tested early because it goes up only after the save-point read was started
// and the level loaded. A save point from the stored copy has no server request to wait for.
bool LogoBackgroundScreen::ReadsSettled() const {
    const CapturedDataInput* client = instance.Get();
    if (!client) return true;
    if (!m_bSendEventStart) return false;
    if (m_bSavePointFromStoredCopy) return true;
    if (!Done(client->m_sLoadURLReturn)) return false;
    const auto& notebook = client->m_ProcessNotebookDataGetRetriever;
    return !notebook || notebook->isDone();
}

// Clearing the read flags makes OfflineStep read everything again, and clearing m_bSendEventStart
// lets the event go out with the level now in Global.
void LogoBackgroundScreen::FallBackToStoredCopies() {
    CapturedDataInput* client = instance.Get();
    if (!client) return;
    Log::Warning("<SYNC_Warning>: the servers did not answer in time; using the stored copies");
    // Abandoned reads end as failures, which leave Global to the stored copies.
    for (CapturedDataInput::Request* request :
         {&client->m_LevelDataGetRetriever, &client->m_ProcessDataGetRetriever,
          &client->m_ProcessNotebookDataGetRetriever, &client->m_sLoadURLReturn}) {
        if (*request && !(*request)->isDone()) (*request)->Release();
    }
    m_bForcedOffline = true;
    m_bGotCharacter = false;
    m_bGotProgress = false;
    m_bGotNotebook = false;
    m_bGotSavingPoint = false;
    m_bSendEventStart = false;
    // Run now, not at the next Update: LoadingScreen::Update calls Decide right after this, and
    // Decide disables this component and reads Global.
    SyncStep();
}

// Destroys "GUI", the object that carries this component, so the body keeps to locals and statics
// and must not use members after the teardown. Past the wait there is no further co_await, so
// teardown and scene load run in one go.
engine::StepSequence LogoBackgroundScreen::restartApplication(bool bDynamicUrlISNULL) {
    co_await engine::WaitForNextFrame();
    const double giveUpAt = engine::Time::time() + kRestartWaitLimit;
    for (;;) {
        CapturedDataInput* client = CapturedDataInput::instanceRef.Get();
        const bool reachable = engine::Reachability::IsReachable();
        if (!client || bDynamicUrlISNULL || (!reachable && !bDynamicUrlISNULL)) break;
        // A save that was never started also counts as unfinished, so the wait can run to its
        // limit: begun at time 100, it gives up at 120.
        if (Done(client->m_sSaveURLReturn) || client->bOfflineFinishLevelSave) break;
        if (engine::Time::time() >= giveUpAt) {
            Log::Warning("<RESTART_Warning>: the last save did not finish in time; restarting");
            break;
        }
        co_await engine::WaitForNextFrame();
    }

    if (CapturedDataInput* client = CapturedDataInput::instanceRef.Get()) {
        client->unLoadAllContent();
        engine::Destroy(client);
    }
    if (engine::GameObject* info = engine::GameObject::Find("PlayerInfoLoad")) {
        if (engine::Component* loader = info->GetComponent("PlayerInfoLoadOnLevelLoad")) {
            engine::Destroy(loader);
        }
    }
    // Done before the load, so the new guide scene starts from the reset values.
    Global::resetAllValues();
    static constexpr const char* kRunObjects[] = {
        "Global", "GUI Text", "GUI", "PlayerInfoLoad", "ScriptHolder", "CapturedDataInputHolder"};
    // Twice: a name can stand for more than one object.
    for (int pass = 0; pass < 2; ++pass) {
        for (const char* name : kRunObjects) {
            if (engine::GameObject* object = engine::GameObject::Find(name))
                engine::Destroy(object);
        }
    }
    engine::SceneManager::LoadScene("GuideScene");
}
