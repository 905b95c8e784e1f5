#pragma once
// Uploads log entries to the hosted realtime database: one keep-first
// component for the process listens to the engine's log stream and passes
// on the kinds that the remote configuration switches on (all are off
// unless it says otherwise). The switches are read when it is enabled.
// What reaches the log never holds passwords, tokens, keys or health data,
// so neither does what is uploaded.

#include <string>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

class CapturedDataInput;

class ErrorHandler : public engine::Component {
public:
    static inline engine::Ref<ErrorHandler> instance;
    // An entry is being written; entries arriving meanwhile are dropped.
    static inline bool LogInProgress = false;

    bool ReportException = false;
    bool ReportError = false;
    bool ReportAssert = false;
    bool ReportWarning = false;
    bool ReportLog = false;
    // Its user name names the folder of the entries.
    engine::Ref<CapturedDataInput> capturedDataInput;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleLog(const std::string& message, const std::string& stackTrace,
                   engine::LogType type);
    bool Reports(engine::LogType type) const;

    int m_subscription = 0;
    std::thread::id m_mainThread;
};
