/*
 * Runs the login screen, from the decision at start whether its panels are needed to the moment a
 * login closes them. Start looks up the web-service client and the token holder; either may be
 * missing, so they are tested before use. LoginButton starts the login sequence, whose callback
 * only shows a failure message. The success path lies in Update, which polls the client's request,
 * has the token read once, and closes the panels if the token holder then has a config address.
 */
#include "game/online/Login.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Platform.h"
#include "game/online/Analytics.h"
#include "game/online/CapturedDataInput.h"
#include "game/online/Notifications.h"
#include "game/online/RemoteConfigClient.h"
#include "game/online/TokenHolderLegacy.h"
#include "game/screens/DialogManager.h"
#include "game/online/StoredSettingKeys.h"

ENGINE_REGISTER_COMPONENT(Login);

using engine::Log;
using engine::Prefs;

namespace {

void SetStartupScreensEnabled(bool enabled) {
    engine::GameObject* gui = engine::GameObject::Find("GUI");
    if (!gui) return;
    for (const char* name : {"LogosScreen", "LogoBackgroundScreen"}) {
        if (engine::Component* screen = gui->GetComponent(name)) screen->SetEnabled(enabled);
    }
}

bool Reachable() {
    return engine::Reachability::IsReachable();
}

}  // namespace

void Login::Awake() {
    // Both stay off until this screen has settled the login.
    SetStartupScreensEnabled(false);
}

void Login::Start() {
    if (engine::GameObject* holder = engine::GameObject::Find("CapturedDataInputHolder")) {
        instance = holder->GetComponent<CapturedDataInput>();
    }
    if (engine::GameObject* holder = engine::GameObject::Find("TokenHolder")) {
        instanceTHL = holder->GetComponent<TokenHolderLegacy>();
    }
    oNotifications = engine::GameObject::Find("NotificationLogin");

    // The key is written together with the event, so the first-start event is logged once per
    // stored preferences, while the one below is logged at each start.
    if (!Prefs::HasKey(kFirstStartKey)) {
        Analytics::LogEvent("TAVIKFirstStart");
        Prefs::SetInt(kFirstStartKey, 1);
    }
    Analytics::LogEvent("TAVIKStarted");

    // Online, the panels are skipped only if the token holder already has a config address, which
    // the client is given first. Offline, stored character data is enough. Otherwise the panels
    // stay up.
    if (Reachable()) {
        TokenHolderLegacy* holder = instanceTHL.Get();
        if (holder && !holder->Global_sGameConfigServerURL.empty()) {
            if (instance) instance->m_sGameConfigServerURL = holder->Global_sGameConfigServerURL;
            SkipPanels();
        }
    } else if (!Prefs::GetString(kCharacterPrefs).empty()) {
        SkipPanels();
    }
}

// Also switches the start-up screens that Awake disabled back on, so each way past the login has
// to come through here.
void Login::SkipPanels() {
    if (LoginPanel) LoginPanel->SetActive(false);
    if (SignUpPanel) SignUpPanel->SetActive(false);
    SetStartupScreensEnabled(true);
}

void Login::LoginButton() {
    const std::string user = UserName ? UserName->text() : std::string();
    const std::string password = Password ? Password->text() : std::string();
    // Kept in memory only, for the start-up sync's re-login.
    if (TokenHolderLegacy* holder = instanceTHL.Get()) {
        holder->username = user;
        holder->password = password;
    }
    if (Reachable()) {
        // Tested before the loading dialog opens: without a client Update returns early and would
        // never hide it.
        if (!instance) {
            Log::Error("<LOGIN_Error>: no web-service client to log in with");
            return;
        }
        DialogManager::ShowLoading();
        // The reply may arrive after this screen is gone, so the callback tests the reference
        // before using it.
        engine::Ref<Login> self(this);
        instance->StartSequence(instance->LoginProcess_NewJsonSchema(
            user, password, [self](bool success, const std::string& message) {
                if (self) self->LoginDone(success, message);
            }));
    } else if (!Prefs::GetString(kCharacterPrefs).empty()) {
        SkipPanels();
    } else {
        ShowToast("To login for the first time you must be online.");
    }
}

void Login::LoginDone(bool success, const std::string& message) {
    Log::Info("Login Done");
    if (!success && errorText) errorText->SetText(message);
}

// Does nothing until the client holds a finished request. A successful one stays in place, so the
// code below is reached again in later frames and relies on m_bGotLoginTokenDone.
void Login::Update() {
    CapturedDataInput* client = instance.Get();
    if (!client) return;
    const CapturedDataInput::Request request = client->m_ProcessLoginAPIDrupal;
    if (!request || !request->isDone()) return;

    DialogManager::HideLoading();
    if (!request->error().empty()) {
        // Later errors belong to the start-up sync's re-logins.
        if (m_bGotLoginTokenDone || ToastFadingIn()) return;
        const std::string& error = request->error();
        Log::Warning("Error from TAVIK SERVER DRUPAL:" + error);
        // An error such as "401 Unauthorized" is shown as "User login unsuccessful"; other errors
        // appear word for word.
        const bool unauthorized = error.find("Unauthorized") != std::string::npos ||
                                  error.find("unauthorized") != std::string::npos;
        if (errorText) errorText->SetText(unauthorized ? "User login unsuccessful" : error);
        ShowToast(sNotificationError);
        // Without this the same error would be reported again in later frames.
        client->m_ProcessLoginAPIDrupal.reset();
        return;
    }
    if (m_bGotLoginTokenDone) return;
    // Has to come before the address check below, which is made only in this one pass.
    client->GetTokenAfterLoginDrupalAPI_NewJsonSchema();
    Log::Info("<Token from URL>");
    m_bGotLoginTokenDone = true;
    // A login whose reply carries no config address leaves the panels up.
    TokenHolderLegacy* holder = instanceTHL.Get();
    if (holder && !holder->Global_sGameConfigServerURL.empty()) SkipPanels();
}

void Login::SignUpButton() {
    // Tested before the network, so when the message is switched on it replaces the form both
    // online and offline.
    if (RemoteConfigClient::IsMessageOnAtRegistration()) {
        // The dialog's callback holds the client and not this screen, so it still works once the
        // screen has gone, and does nothing if the client has.
        engine::Ref<CapturedDataInput> client = instance;
        DialogManager::ShowConfirmDialog(
            RemoteConfigClient::RegistrationMsgTitle(), RemoteConfigClient::RegistrationMsg(),
            RemoteConfigClient::ConfirmButton(), RemoteConfigClient::CloseButton(), [client] {
                if (client) client->OpenTAVIK2Store();
            });
        return;
    }
    if (Reachable()) {
        if (RegistrationForm) RegistrationForm->SetActive(true);
    } else {
        ShowToast("To register you must be online.");
    }
}

void Login::NewPasswordButton() {
    Analytics::OpenLink("Password");
    engine::Platform::OpenUrl(CapturedDataInput::settings.productWebServiceBaseAddress +
                              "/user/password");
}

void Login::ShowToast(const std::string& message) {
    if (!oNotifications) return;
    if (auto* toast = oNotifications->GetComponent<Notifications>()) toast->ShowMessage(message);
}

// A missing toast counts as not fading in, so that Update handles the error at once and does not
// wait for it.
bool Login::ToastFadingIn() const {
    if (!oNotifications) return false;
    auto* toast = oNotifications->GetComponent<Notifications>();
    return toast && toast->bshowNotification;
}
