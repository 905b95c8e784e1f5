#pragma once
// Prints the engine log on screen, for testers on a device without a console.
// Only the latest lines are kept, so a long session cannot grow it without end.

#include <deque>
#include <mutex>
#include <string>

#include "engine/core/Component.h"

class DebugLogOnScreen : public engine::Component {
public:
    static constexpr std::size_t kMaxEntries = 100;

    std::string myLog;
    std::deque<std::string> myLogQueue;

    // The text shown, safe to read while other threads log.
    std::string Text() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI() override;

private:
    void HandleLog(const std::string& message, const std::string& stackTrace, const char* kind,
                   bool exception);

    mutable std::mutex m_lock;
    int m_subscription = 0;
};
