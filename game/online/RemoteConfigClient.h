#pragma once
// The game's wrapper over the hosted remote-configuration client: registers
// the one default, fetches with a cache expiry of zero, activates what a
// successful fetch brought, reports the outcome once on the main thread, and
// reads single values by key with the caller's default when reading fails.
// The named properties are the keys the rest of the game reads; each reads
// its key on every access, so a later activation is seen at once.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class ServiceTask;
}

class RemoteConfigClient {
public:
    using Completion = std::function<void(bool success, const std::string& message)>;

    static constexpr const char* ACTIVE_GAME_VERSION_KEY = "active_game_version";
    static constexpr const char* REPORT_EXCEPTION = "ReportException";
    static constexpr const char* REPORT_ERROR = "ReportError";
    static constexpr const char* REPORT_ASSERT = "ReportAssert";
    static constexpr const char* REPORT_WARNING = "ReportWarning";
    static constexpr const char* REPORT_LOG = "ReportLog";
    static constexpr const char* MSG_ON = "MsgOn";
    static constexpr const char* MSG_ON_REG = "MsgOnReg";
    static constexpr const char* MSG_TITLE_REGISTRATION = "MsgTitleRegistration";
    static constexpr const char* MSG_REGISTRATION = "MsgRegistration";
    static constexpr const char* BUTTON_CONFIRM = "ButtonConfirm";
    static constexpr const char* BUTTON_CLOSE = "ButtonClose";
    static constexpr const char* MSG_STARTUP = "MsgStartup";
    static constexpr const char* MSG_TITLE_STARTUP = "MsgTitleStartup";

    // Made at the first use, for the whole process.
    static RemoteConfigClient& instance();

    // A fetch is running.
    static inline bool isFatching = false;
    // The default table has been registered with the hosted client.
    bool isInit = false;
    // The completion of the running fetch; emptied once it has been called.
    Completion fetchCallback;

    // Posts the fetch to the main-thread dispatcher (made first when needed)
    // and returns at once. The completion is called exactly once, on the main thread.
    static void FetchRemote(Completion OnDone);
    void FetchData(Completion OnDone);
    // The fetch task's continuation, on whatever thread ends the task: it
    // only hands the task to the main thread.
    void FetchCompleteCallback(std::shared_ptr<const engine::ServiceTask> task);
    void FetchComplete(std::shared_ptr<const engine::ServiceTask> task);

    static void Init();
    void InitRemoteConfit();

    static bool GetBool(std::string_view key, bool fallback);
    static std::string GetString(std::string_view key, std::string_view fallback);
    static int GetInt(std::string_view key, int fallback);
    static float GetFloat(std::string_view key, float fallback);

    static bool ReportException() { return GetBool(REPORT_EXCEPTION, false); }
    static bool ReportError() { return GetBool(REPORT_ERROR, false); }
    static bool ReportAssert() { return GetBool(REPORT_ASSERT, false); }
    static bool ReportWarning() { return GetBool(REPORT_WARNING, false); }
    static bool ReportLog() { return GetBool(REPORT_LOG, false); }
    static bool IsMessageOn() { return GetBool(MSG_ON, false); }
    static bool IsMessageOnAtRegistration() { return GetBool(MSG_ON_REG, false); }
    static std::string StartupMsg() { return GetString(MSG_STARTUP, ""); }
    static std::string RegistrationMsg() { return GetString(MSG_REGISTRATION, ""); }
    static std::string StartupMsgTitle() { return GetString(MSG_TITLE_STARTUP, ""); }
    static std::string RegistrationMsgTitle() { return GetString(MSG_TITLE_REGISTRATION, ""); }
    static std::string ConfirmButton() { return GetString(BUTTON_CONFIRM, ""); }
    static std::string CloseButton() { return GetString(BUTTON_CLOSE, ""); }

private:
    void InitializeRemoteConfig();
};
