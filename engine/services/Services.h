#pragma once
// The hosted-service clients of the current engine. Each is the local
// implementation unless a test installs another (the fakes of ServiceFakes.h):
//
//   auto analytics = std::make_shared<FakeAnalytics>();
//   engine().GetModule<ServicesModule>().SetAnalytics(analytics);
//
// Calls are made on the main thread. Completions of the clients run on
// worker threads; game code hands them to the main thread by posting, and no
// worker thread touches the scene.

#include <memory>

#include "engine/core/EngineModule.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/RealtimeDatabase.h"
#include "engine/services/RemoteConfigService.h"

namespace engine {

class Services {
public:
    static AnalyticsService& analytics();
    static RemoteConfigService& remoteConfig();
    static RealtimeDatabase& database();
};

class ServicesModule : public EngineModule {
public:
    AnalyticsService& analytics();
    RemoteConfigService& remoteConfig();
    RealtimeDatabase& database();

    void SetAnalytics(std::shared_ptr<AnalyticsService> service) {
        m_analytics = std::move(service);
    }
    void SetRemoteConfig(std::shared_ptr<RemoteConfigService> service) {
        m_remoteConfig = std::move(service);
    }
    void SetDatabase(std::shared_ptr<RealtimeDatabase> service) { m_database = std::move(service); }

    // Any task of any client still running (Lock-step runs wait on them).
    bool WorkInFlight(std::chrono::steady_clock::duration bound) override;
    // Tasks still running when the engine goes are cancelled quietly: their
    // continuations never run, so nothing posts to a scene being torn down.
    void OnShutdown() override;

private:
    std::shared_ptr<AnalyticsService> m_analytics;
    std::shared_ptr<RemoteConfigService> m_remoteConfig;
    std::shared_ptr<RealtimeDatabase> m_database;
};

}  // namespace engine
