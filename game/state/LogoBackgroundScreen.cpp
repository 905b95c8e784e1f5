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
#include "game/online/PendingUploads.h"
#include "game/online/TokenHolderLegacy.h"
#include "game/state/FontSizeManager.h"
#include "game/state/Global.h"
#include "game/state/LoadingScreenCanvas.h"
#include "game/state/RunTeardown.h"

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
    const bool online = engine::Reachability::IsReachable() && client &&
                        !client->bNoDynamicURL_AFTERATTEMPTS && !m_bForcedOffline;
    if (online) {
        OnlineStep(*client);
    } else if (client) {
        OfflineStep(*client);
    }
    if (client) LevelStartEvent(*client);
}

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
        m_bGotLoadAvatarDone = true;
        m_bGotSavingPoint = true;
        m_bSavePointFromStoredCopy = true;
    }
}

void LogoBackgroundScreen::OnlineStep(CapturedDataInput& client) {
    TokenHolderLegacy* holder = instanceTHL.Get();

    // 1. Re-login with the credentials typed earlier in this process.
    if (m_bReLogin || !client.m_ProcessLoginAPIDrupal) {
        Run(client, client.LoginProcess_NewJsonSchema(holder ? holder->username : std::string(),
                                                      holder ? holder->password : std::string()));
        m_bReLogin = false;
        m_bWaitingForReLoginServerDone = true;
        if (!m_bGotConfigURLDone) {
            client.GetTokenAfterLoginDrupalAPI_NewJsonSchema();
            m_bWaitingForReLoginServerDone = false;
            m_bGotConfigURLDone = true;
        }
    } else if (m_bWaitingForReLoginServerDone) {
        if (!m_bGotConfigURLDone) {
            client.GetTokenAfterLoginDrupalAPI_NewJsonSchema();
            m_bGotConfigURLDone = true;
        }
        m_bWaitingForReLoginServerDone = false;
    }

    // 2. Config fetch, once the login has finished.
    const auto& login = client.m_ProcessLoginAPIDrupal;
    if (!client.m_sGameConfigServerURL.empty() && (!login || login->isDone()) && !m_bReLogin &&
        !m_bWaitingForReLoginServerDone && !m_bGotDynamicTokenDone) {
        Run(client, client.SendOffGameConfigURL_NewJsonSchema(client.m_sGameConfigServerURL));
        m_bGotDynamicTokenDone = true;
        Log::Info("<Token & Dynamic URL from Server>");
    }

    // 3. The reply, the empty-address retry and the failed-requests check.
    if (m_bGotDynamicTokenDone) {
        if (Done(client.m_dynamiURLRetriever) && !m_bGotDynamicURLDone) {
            client.GetTokenAndDynamicURL_NewJsonSchema();
            m_bGotDynamicURLDone = true;
            Log::Info("<Token & Dynamic URL from JSON>");
        }
        if (!m_bGotLoadAvatarDone && m_bGotDynamicURLDone && client.m_sDynamicURL.empty()) {
            Log::Warning("Dynamic URL NULL:" + client.m_sDynamicURL);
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
        if (m_bGotDynamicTokenDone && !m_bGotLoadAvatarDone) {
            if (m_bGotDynamicURLDone && !client.m_sDynamicURL.empty() &&
                client.attemps <= kMaxEmptyServiceAddresses - 1) {
                client.bDynamicURL_ATTEMPTING = false;
                client.bGotDynamicURL_RESPONSE_NULL = false;
            }
            if (m_bGotDynamicURLDone) {
                if (!m_bGotCheckingFile && !m_bUploadingFile) {
                    if (client.HasFailedRequests()) {
                        Log::Info("cGoingtoUploadScript");
                        m_bUploadingFile = true;
                        Run(client, client.startFileUpload());
                    } else {
                        m_bGotCheckingFile = true;
                        if (!m_DObWaiting4Secconds) m_bWaiting4SeccondsDone = true;
                    }
                } else if (m_bUploadingFile) {
                    m_bUploadingFile = false;
                    m_bGotCheckingFile = true;
                    m_DObWaiting4Secconds = true;
                } else {
                    m_bGotCheckingFile = true;
                    if (!m_DObWaiting4Secconds) m_bWaiting4SeccondsDone = true;
                }
            }
        }
    }

    // 4. A forced level.
    if (levelSelectOverride != -1 && m_levelOverride) {
        m_levelOverride = false;
        Global::CurrentLevelNumber() = levelSelectOverride;
        client.SaveToServer(false, false, m_savePointOverride, false);
    }

    // 5. The fixed wait after a re-send: the re-send itself is not awaited.
    if (m_DObWaiting4Secconds && !m_bWaiting4SeccondsDone) {
        if (!m_bWaiting4Secconds) {
            client.bWaitingForSeconds = true;
            Run(client, client.Wait(kFailedFileWait));
            m_bWaiting4Secconds = true;
        }
        if (client.bWaitingForSeconds) Log::Info("WAITING....");
        if (m_bWaiting4Secconds && !client.bWaitingForSeconds) {
            Log::Info("STOP WAITING");
            m_bWaiting4Secconds = false;
            m_bWaiting4SeccondsDone = true;
        }
    }

    const bool ready = m_bGotDynamicURLDone && m_bGotCheckingFile && m_bWaiting4SeccondsDone &&
                       !client.bDynamicURL_ATTEMPTING;

    // 6. Avatar read.
    if (m_bGotDynamicTokenDone && !m_bGotLoadAvatarDone && ready) {
        Run(client,
            client.ReadUserLevelDataFromServer_NewJsonSchema(Global::CurrentLevelNumber(), false));
        Log::Info("<Character from Server>");
        m_bGotLoadAvatarDone = true;
    }

    // 7. Progress read, once the avatar read is done.
    if (!client.m_sGameLoginToken.empty() && !client.m_ProcessDataGetRetriever && ready &&
        Done(client.m_LevelDataGetRetriever)) {
        // The read sets it again when it ends; a flag left from an earlier
        // sync would start the level-start event before the level is known.
        client.bLevelNumberLoaded = false;
        Run(client, client.ReadUserProgressDataFromServer_NewJsonSchema(false));
        Log::Info("<Progress from Server>");
    }

    // 8. Diagnostic.
    if (client.m_ProcessDataGetRetriever) {
        Log::Info(std::string("Con1: True Con 2: ") + TrueFalse(m_bGotDynamicURLDone) +
                  " Con 3: " + TrueFalse(client.m_ProcessDataGetRetriever->isDone()) + " Con 4: " +
                  TrueFalse(m_bGotCheckingFile) + " Con 5: " + TrueFalse(m_bWaiting4SeccondsDone) +
                  " Con 6: " + TrueFalse(!client.bDynamicURL_ATTEMPTING));
    }

    const bool progressDone = Done(client.m_ProcessDataGetRetriever);

    // 9. Notebook read, above level 1.
    if (progressDone && ready && Global::CurrentLevelNumber() > 1 &&
        !client.m_ProcessNotebookDataGetRetriever) {
        Run(client, client.ReadUserProgressNoteBookDataFromServer_NewJsonSchema(
                        Global::CurrentLevelNumber(), false));
        Log::Info("<Notebook from Server>");
    }

    // 10. Save-point read.
    if (!client.m_sLoadURLReturn && !client.m_sGameLoginToken.empty() && progressDone && ready) {
        Log::Info("Call - loadSavePointFromServer");
        Run(client, client.loadSavePointFromServer_NewJsonSchema(false));
        Log::Info("<Saving point>");
        m_bGotLoadAvatarDone = true;
        m_bGotSavingPoint = true;
    }
}

void LogoBackgroundScreen::LevelStartEvent(CapturedDataInput& client) {
    if (!m_bGotSavingPoint || m_bSendEventStart || !client.bLevelNumberLoaded) return;
    Run(client,
        client.SaveLevelStartEndEventToServer_NewJsonSchema(2, Global::CurrentLevelNumber()));
    m_bSendEventStart = true;
    levelSelectOverride = -1;
}

bool LogoBackgroundScreen::ReadsSettled() const {
    const CapturedDataInput* client = instance.Get();
    if (!client) return true;
    if (!m_bSendEventStart) return false;
    if (m_bSavePointFromStoredCopy) return true;
    if (!Done(client->m_sLoadURLReturn)) return false;
    const auto& notebook = client->m_ProcessNotebookDataGetRetriever;
    return !notebook || notebook->isDone();
}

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
    SyncStep();
}

engine::StepSequence LogoBackgroundScreen::restartApplication(bool bDynamicUrlISNULL) {
    co_await engine::WaitForNextFrame();
    // Without a service address nothing of the client's can be under way.
    if (!bDynamicUrlISNULL) {
        co_await WaitForUploads(PendingUploads::Of(CapturedDataInput::instanceRef.Get()),
                                kRestartWaitLimit,
                                "<RESTART_Warning>: the last save did not finish in time; restarting");
    }
    TearDownRunAndReloadGuideScene();
}
