#pragma once
// The screen that asks for the permission to write external storage. While
// the permission is missing it explains why it is needed; once the player
// has refused for good it offers the app's page of the system settings
// instead; as soon as the permission is there it switches its object off.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class RequestPermission : public engine::Component {
public:
    static constexpr const char* kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

    // Set in the scene.
    engine::Ref<engine::Button> RequestButton;
    engine::Ref<engine::Button> GotoSettingsButton;
    engine::Ref<engine::GameObject> RequestMessage;
    engine::Ref<engine::GameObject> GotoSettingsMessage;

    // The player has refused and asked never to be asked again.
    bool DenyAndNeverAskAgainEnabled = false;

    void RequestPermissionESR();
    void OnAllow() {}
    void OnDeny() {}
    void OnDenyAndNeverAskAgain();
    void ShowMessages();
    void OpenSettings();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    int m_requestListener = 0;
    int m_settingsListener = 0;
};
