#pragma once
// The game's usage events, over the client of the hosted analytics service.
// One keep-first component for the process switches collection on when it
// wakes and then reports the time spent in the app at each pause and at
// quit, and the time spent in each scene when it is unloaded. The static
// operations send named events from anywhere; every event is dropped until
// the component has woken.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/services/AnalyticsService.h"

class Analytics : public engine::Component {
public:
    static inline engine::Ref<Analytics> instance;
    // Collection has been switched on; every send checks it.
    static inline bool analyticsStarted = false;

    // Real time since the app started, taken at wake and at each return
    // from a pause.
    double lastInterval = 0;

    static void Init();
    static void LogEvent(const std::string& name,
                         const std::vector<engine::AnalyticsParameter>& parameters);
    static void LogEvent(const std::string& name);
    static void OpenLink(const std::string& link);
    static void RegistrationType(const std::string& type);
    static void SceneFinished(const engine::Scene& scene);

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static void InitializeAnalytics();
    void LogTimeInGame();
};
