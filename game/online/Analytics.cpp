/*
 * The two LogEvent overloads are the gate for all reports here: they drop an event while
 * analyticsStarted is false, otherwise write it to the log and hand it to the analytics service.
 * Waking claims the single instance, switches collection on and subscribes to scene unloads. Time
 * in the app is measured from lastInterval and sent at a pause or quit, while scene time comes
 * from the engine's own level clock.
 */
#include "game/online/Analytics.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/KeepFirst.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"

ENGINE_REGISTER_COMPONENT(Analytics);
ENGINE_STATICS_RESET(Analytics) {
    Analytics::analyticsStarted = false;
    Analytics::instance.Reset();
}

using engine::AnalyticsParameter;
using engine::Log;

namespace {

std::string Seconds(double seconds) {
    // std::to_string writes six decimals. Stripping stops at the point, so zeros before it
    // survive: "10.000000" becomes "10." and then "10".
    std::string text = std::to_string(seconds);
    // "12.500000" reads as "12.5" in the log.
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void Analytics::Awake() {
    // A component that KeepFirst turns down leaves before Init, so scene unloads are not
    // subscribed twice and one unload sends one event.
    if (!engine::KeepFirst(instance, *this)) return;
    Init();
    lastInterval = engine::Time::realtimeSinceStartup();
}

void Analytics::Init() {
    InitializeAnalytics();
    engine::SceneManager::sceneUnloaded().Subscribe(
        [](engine::Scene scene) { SceneFinished(scene); });
}

void Analytics::InitializeAnalytics() {
    Log::Info("Enabling data collection.");
    engine::Services::analytics().SetCollectionEnabled(true);
    analyticsStarted = true;
}

void Analytics::OnApplicationPause(bool paused) {
    if (paused) {
        LogTimeInGame();
    } else {
        // Moving the start on return keeps paused time out of the next stretch: waking at 5 s,
        // pausing at 65 s and returning at 100 s sends 60, and the next stretch counts from 100.
        lastInterval = engine::Time::realtimeSinceStartup();
    }
}

void Analytics::OnApplicationQuit() {
    LogTimeInGame();
}

void Analytics::LogTimeInGame() {
    const double time = engine::Time::realtimeSinceStartup() - lastInterval;
    Log::Info("TimeInGame: " + Seconds(time) + " ");
    LogEvent("TimeInGame", {AnalyticsParameter::Number("time", time)});
}

void Analytics::SceneFinished(const engine::Scene& scene) {
    const double time = engine::Time::timeSinceLevelLoad();
    Log::Info("Logging event: SceneName " + scene.name + "  time " + Seconds(time));
    LogEvent("TimeInScene", {AnalyticsParameter::Text("SceneName", scene.name),
                             AnalyticsParameter::Number("time", time)});
}

void Analytics::LogEvent(const std::string& name,
                         const std::vector<AnalyticsParameter>& parameters) {
    if (!analyticsStarted) return;
    Log::Info("Logging event: " + name + " Parameters: " + std::to_string(parameters.size()));
    engine::Services::analytics().LogEvent(name, parameters);
}

void Analytics::LogEvent(const std::string& name) {
    if (!analyticsStarted) return;
    Log::Info("Logging event: " + name);
    engine::Services::analytics().LogEvent(name, {});
}

void Analytics::OpenLink(const std::string& link) {
    LogEvent("OpenLink", {AnalyticsParameter::Text("Link", link)});
}

void Analytics::RegistrationType(const std::string& type) {
    Log::Info("Logging event: RegistrationType " + type);
    LogEvent("RegistrationType", {AnalyticsParameter::Text("Type", type)});
}
