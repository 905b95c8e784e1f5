/*
 * Gives access to the service clients of the current engine. The static accessors forward to its
 * ServicesModule, which creates a local client on first use unless one is already set, and keeps
 * it for later calls.
 */
#include "engine/services/Services.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"

namespace engine {

AnalyticsService& Services::analytics() {
    return Engine::Current().GetModule<ServicesModule>().analytics();
}

RemoteConfigService& Services::remoteConfig() {
    return Engine::Current().GetModule<ServicesModule>().remoteConfig();
}

RealtimeDatabase& Services::database() {
    return Engine::Current().GetModule<ServicesModule>().database();
}

AnalyticsService& ServicesModule::analytics() {
    if (!m_analytics) {
        m_analytics = std::make_shared<LocalAnalytics>(*DataFolder::Resolve(kAnalyticsFileName));
    }
    return *m_analytics;
}

bool ServicesModule::WorkInFlight(std::chrono::steady_clock::duration bound) {
    // The tracking is process-wide, so this covers the tasks of every client, not only those
    // created here.
    return ServiceTask::AnyInFlight(bound);
}

void ServicesModule::OnShutdown() {
    ServiceTask::CancelAllQuietly();
}

RemoteConfigService& ServicesModule::remoteConfig() {
    if (!m_remoteConfig) m_remoteConfig = std::make_shared<LocalRemoteConfig>();
    return *m_remoteConfig;
}

RealtimeDatabase& ServicesModule::database() {
    if (!m_database) {
        m_database =
            std::make_shared<LocalRealtimeDatabase>(*DataFolder::Resolve(kDatabaseFileName));
    }
    return *m_database;
}

}  // namespace engine
