/*
 * Asks for the storage permission when the screen starts or its button is pressed, and keeps the
 * messages in step with the answer. A final refusal and a return from pause both lead to
 * ShowMessages, which queries the platform anew instead of relying on a remembered grant. The
 * listeners live from OnEnable to OnDisable, and the callbacks test their reference first, since
 * an answer may arrive after the component has gone.
 */
#include "game/online/RequestPermission.h"

#include <exception>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

ENGINE_REGISTER_COMPONENT(RequestPermission);

using engine::Platform;

void RequestPermission::OnEnable() {
    engine::Ref<RequestPermission> self(this);
    if (RequestButton) {
        m_requestListener = RequestButton->onClick.AddListener(*this, [self] {
            if (self) self->RequestPermissionESR();
        });
    }
    if (GotoSettingsButton) {
        m_settingsListener = GotoSettingsButton->onClick.AddListener(*this, [self] {
            if (self) self->OpenSettings();
        });
    }
}

void RequestPermission::OnDisable() {
    // Without the removal, each new enabling would add another listener and one press would ask
    // several times.
    if (RequestButton) RequestButton->onClick.RemoveListener(m_requestListener);
    if (GotoSettingsButton) GotoSettingsButton->onClick.RemoveListener(m_settingsListener);
}

void RequestPermission::Start() {
    RequestPermissionESR();
}

// Coming back from the system dialog or the settings page is where the
// player's answer shows.
void RequestPermission::OnApplicationPause(bool paused) {
    if (!paused) ShowMessages();
}

void RequestPermission::RequestPermissionESR() {
    if (!Platform::HasPermission(kStoragePermission)) {
        engine::Ref<RequestPermission> self(this);
        engine::PermissionCallbacks callbacks;
        callbacks.granted = [self](const std::string&) {
            if (self) self->OnAllow();
        };
        callbacks.denied = [self](const std::string&) {
            if (self) self->OnDeny();
        };
        callbacks.deniedDontAskAgain = [self](const std::string&) {
            if (self) self->OnDenyAndNeverAskAgain();
        };
        Platform::RequestPermission(kStoragePermission, std::move(callbacks));
    }
    // Does not wait for the answer: it shows the state as it is now, or closes the screen if the
    // permission was already there.
    ShowMessages();
}

void RequestPermission::OnDenyAndNeverAskAgain() {
    // Must be set before ShowMessages, which chooses the message by it.
    DenyAndNeverAskAgainEnabled = true;
    ShowMessages();
}

void RequestPermission::ShowMessages() {
    if (Platform::HasPermission(kStoragePermission)) {
        if (RequestMessage) RequestMessage->SetActive(false);
        if (GotoSettingsMessage) GotoSettingsMessage->SetActive(false);
        gameObject()->SetActive(false);
        return;
    }
    // The two calls take opposite values, so one message shows at a time.
    if (RequestMessage) RequestMessage->SetActive(!DenyAndNeverAskAgainEnabled);
    if (GotoSettingsMessage) GotoSettingsMessage->SetActive(DenyAndNeverAskAgainEnabled);
}

void RequestPermission::OpenSettings() {
    // A failure to open the page is only logged, and the screen stays usable.
    try {
        Platform::OpenAppSettings();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("<PERMISSION_Error>: the settings page did not open: ") +
                           e.what());
    }
}
