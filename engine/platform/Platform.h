#pragma once
// What the game asks of the device beyond the engine: the system browser,
// the host web page around a web build, and Android's runtime permissions
// and activities. Behind PlatformBridge; the headless bridge (the default,
// HeadlessPlatform.h) records every call and writes it to the log.
//
// Replies of the system (a permission request's outcome) arrive on the main
// thread at the platform module's OnBeforeUpdate of a later frame, as a
// system dialog answers after the call has returned.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineModule.h"

namespace engine {

enum class PermissionResult { Granted, Denied, DeniedDontAskAgain };

struct PermissionCallbacks {
    std::function<void(const std::string& permission)> granted;
    std::function<void(const std::string& permission)> denied;
    std::function<void(const std::string& permission)> deniedDontAskAgain;
};

struct AndroidIntent {
    std::string action;
    std::string data;  // the URI, "package:org.example.app"
    std::vector<std::string> categories;
    int flags = 0;
};

inline constexpr std::string_view kApplicationDetailsSettings =
    "android.settings.APPLICATION_DETAILS_SETTINGS";
inline constexpr std::string_view kDefaultCategory = "android.intent.category.DEFAULT";
inline constexpr int kFlagActivityNewTask = 0x10000000;

// The intent that opens this app's page of the system settings.
AndroidIntent AppDetailsSettingsIntent(std::string_view packageName);

class PlatformBridge {
public:
    virtual ~PlatformBridge() = default;
    virtual void OpenUrl(std::string_view url) = 0;
    // Calls a function of the host page; no argument when none is given.
    virtual void CallHostPage(std::string_view function,
                              std::optional<std::string_view> argument) = 0;
    virtual bool HasPermission(std::string_view permission) = 0;
    virtual void RequestPermission(std::string_view permission, PermissionCallbacks callbacks) = 0;
    virtual std::string packageName() = 0;
    virtual void StartActivity(const AndroidIntent& intent) = 0;
    // Delivers the system's pending replies; called by the module each frame.
    virtual void DeliverReplies() = 0;
};

class Platform {
public:
    static void OpenUrl(std::string_view url);
    static void CallHostPage(std::string_view function,
                             std::optional<std::string_view> argument = std::nullopt);
    static bool HasPermission(std::string_view permission);
    static void RequestPermission(std::string_view permission, PermissionCallbacks callbacks);
    static std::string packageName();
    static void StartActivity(const AndroidIntent& intent);
    static void OpenAppSettings();
};

class PlatformModule : public EngineModule {
public:
    PlatformBridge& bridge();
    void SetBridge(std::shared_ptr<PlatformBridge> bridge) { m_bridge = std::move(bridge); }

    void OnBeforeUpdate() override;

private:
    std::shared_ptr<PlatformBridge> m_bridge;
};

}  // namespace engine
