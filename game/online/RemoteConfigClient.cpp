/*
 * Fetches the remote settings and hands them out by key. A request passes through the dispatcher
 * to FetchData, which starts the service's fetch; the task's continuation returns to the main
 * thread, where FetchComplete activates the values and reports the outcome. isFatching admits one
 * fetch at a time and fetchCallback holds its completion; neither has a lock, so FetchData belongs
 * on the main thread. The getters use none of this state and ask the service directly.
 */
#include "game/online/RemoteConfigClient.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/clock/WallClock.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/services/ServiceTask.h"
#include "engine/services/Services.h"
#include "game/state/MainThreadDispatcher.h"

namespace {

constexpr const char* kAlreadyFetching = "A process of fetching remote config is running.";

std::string FormatTime(engine::WallTimePoint point) {
    return engine::DateTime::FromTimePoint(point, 0).Format("yyyy-MM-ddTHH:mm:ssK");
}

}  // namespace

// The client is a static object, so its state has to be cleared by hand. A leftover isFatching
// would make FetchData refuse each later fetch.
ENGINE_STATICS_RESET(RemoteConfigClient) {
    RemoteConfigClient::instance().isInit = false;
    RemoteConfigClient::instance().fetchCallback = nullptr;
    RemoteConfigClient::isFatching = false;
}

RemoteConfigClient& RemoteConfigClient::instance() {
    static RemoteConfigClient client;
    return client;
}

void RemoteConfigClient::FetchRemote(Completion OnDone) {
    MainThreadDispatcher::Init();
    // The completion moves into the posted call, so it stays alive after this function has
    // returned.
    MainThreadDispatcher::Invoke([OnDone = std::move(OnDone)] { instance().FetchData(OnDone); },
                                 0.f);
}

void RemoteConfigClient::Init() {
    instance().InitializeRemoteConfig();
}

void RemoteConfigClient::InitRemoteConfit() {
    InitializeRemoteConfig();
}

void RemoteConfigClient::InitializeRemoteConfig() {
    if (isInit) return;
    engine::Services::remoteConfig().SetDefaults({{ACTIVE_GAME_VERSION_KEY, "999.999.999"}});
    engine::Log::Info("RemoteConfig configured and ready!");
    // Set last, so that if registering the defaults throws, the next call tries again.
    isInit = true;
}

void RemoteConfigClient::FetchData(Completion OnDone) {
    if (!isInit) InitializeRemoteConfig();
    // A second request must not reach the assignment of fetchCallback below, or the first caller
    // would never hear of its result. The newcomer is told of the refusal at once, and one without
    // a completion is dropped silently.
    if (isFatching) {
        // The running fetch keeps its own completion.
        if (!OnDone) return;
        engine::Log::Error(kAlreadyFetching);
        OnDone(false, kAlreadyFetching);
        return;
    }
    try {
        // Flag and completion are in place before the fetch starts, so they are ready however soon
        // the task ends.
        isFatching = true;
        fetchCallback = OnDone;
        engine::Log::Info("Fetching Remote Config...");
        auto task = engine::Services::remoteConfig().Fetch(std::chrono::seconds(0));
        task->ContinueWith([this](std::shared_ptr<const engine::ServiceTask> ended) {
            FetchCompleteCallback(ended);
        });
    } catch (const std::exception& e) {
        // The state is undone before the caller is told, so its completion may start a new fetch
        // straight away.
        isFatching = false;
        fetchCallback = nullptr;
        if (OnDone) OnDone(false, e.what());
    }
}

void RemoteConfigClient::FetchCompleteCallback(std::shared_ptr<const engine::ServiceTask> task) {
    // The captured shared pointer keeps the task alive until the main thread gets to it.
    MainThreadDispatcher::Invoke([this, task] { FetchComplete(task); }, 0.f);
}

void RemoteConfigClient::FetchComplete(std::shared_ptr<const engine::ServiceTask> task) {
    // Lowered before the completion runs at the end, which may therefore call FetchData again
    // without being refused.
    isFatching = false;
    std::string message;
    if (task->isCanceled()) {
        message = "Fetch canceled.";
        engine::Log::Error(message);
    } else if (task->isFaulted()) {
        message = "Fetch encountered an error.";
        engine::Log::Error(message);
    } else if (task->isCompleted()) {
        engine::Log::Info("Fetch completed successfully!");
    }

    // The client's own record of the fetch decides the outcome, not the task.
    engine::RemoteConfigService& service = engine::Services::remoteConfig();
    const engine::FetchInfo info = service.info();
    switch (info.lastFetchStatus) {
        case engine::FetchStatus::Success:
            // Activation comes before the completion, so a caller that reads settings there
            // already gets the new values.
            service.Activate();
            engine::Log::Info("Remote data loaded and ready (last fetch time " +
                              FormatTime(info.fetchTime) + ").");
            // Drops a text left by the task above. An empty message is what counts as success
            // below.
            message.clear();
            break;
        case engine::FetchStatus::Pending:
            message = "Latest Fetch call still pending.";
            engine::Log::Error(message);
            break;
        case engine::FetchStatus::Failure:
            switch (info.lastFetchFailureReason) {
                case engine::FetchFailureReason::Invalid:
                    engine::Log::Error("Invalid");
                    message = "Invalid Fetch";
                    break;
                case engine::FetchFailureReason::Throttled:
                    engine::Log::Info("Fetch throttled until " + FormatTime(info.throttledEndTime));
                    // Throttling is reported as success although nothing new is activated here.
                    message.clear();
                    break;
                case engine::FetchFailureReason::Error:
                    message = "Fetch failed";
                    engine::Log::Error(message);
                    break;
                default:
                    break;
            }
            break;
        default:
            message = "Unknow Fetch Result";
            break;
    }

    if (fetchCallback) {
        // The completion is moved out and the field emptied before the call, because the
        // completion may start another fetch that stores its own callback there.
        Completion done = std::move(fetchCallback);
        fetchCallback = nullptr;
        // Success is derived from the empty message, so a branch that means failure has to leave a
        // text.
        done(message.empty(), message);
    }
}

// A missing value, one that does not read as a bool and an exception all end in the fallback.
bool RemoteConfigClient::GetBool(std::string_view key, bool fallback) {
    try {
        const auto value = engine::Services::remoteConfig().GetValue(key);
        const auto parsed = value ? value->AsBool() : std::nullopt;
        return parsed ? *parsed : fallback;
    } catch (...) {
        return fallback;
    }
}

// The fallback stands in for a missing value or an exception only; a value that is present is
// returned even when it is empty.
std::string RemoteConfigClient::GetString(std::string_view key, std::string_view fallback) {
    try {
        const auto value = engine::Services::remoteConfig().GetValue(key);
        return value ? value->AsString() : std::string(fallback);
    } catch (...) {
        return std::string(fallback);
    }
}

// Reads a wider number first and narrows it only after the range check: 3000000000 exceeds
// 2147483647 and gives the fallback instead of a wrapped number.
int RemoteConfigClient::GetInt(std::string_view key, int fallback) {
    try {
        const auto value = engine::Services::remoteConfig().GetValue(key);
        const auto parsed = value ? value->AsLong() : std::nullopt;
        // A number beyond int range is no int setting.
        if (!parsed || *parsed < std::numeric_limits<int>::min() || *parsed > std::numeric_limits<int>::max())
            return fallback;
        return static_cast<int>(*parsed);
    } catch (...) {
        return fallback;
    }
}

float RemoteConfigClient::GetFloat(std::string_view key, float fallback) {
    try {
        const auto value = engine::Services::remoteConfig().GetValue(key);
        const auto parsed = value ? value->AsDouble() : std::nullopt;
        // Converting a double beyond float range is undefined, so 1e39 gets the fallback, as do
        // NaN and the infinities.
        if (!parsed || !std::isfinite(*parsed) || std::fabs(*parsed) > std::numeric_limits<float>::max())
            return fallback;
        return static_cast<float>(*parsed);
    } catch (...) {
        return fallback;
    }
}
