/*
 * Mirrors the engine log into a label. OnEnable subscribes HandleLog, which adds to a bounded
 * queue and rebuilds one joined string; OnGUI draws a copy of that string. One mutex guards queue
 * and string, as messages can arrive on other threads.
 */
#include "game/screens/DebugLogOnScreen.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/gui/Gui.h"

ENGINE_REGISTER_COMPONENT(DebugLogOnScreen);

void DebugLogOnScreen::Start() {
    for (const char* line : {"Log1", "Log2", "Log3", "Log4"}) engine::Log::Info(line);
}

void DebugLogOnScreen::OnEnable() {
    // The log may call from any thread; the handler only touches the queue under the lock.
    m_subscription = engine::Log::Subscribe(
        [this](const std::string& message, const std::string& stackTrace, engine::LogType type) {
            HandleLog(message, stackTrace, engine::ToString(type),
                      type == engine::LogType::Exception);
        });
}

void DebugLogOnScreen::OnDisable() {
    if (m_subscription) engine::Log::Unsubscribe(m_subscription);
    // Zero means not subscribed, so a second call does nothing.
    m_subscription = 0;
}

void DebugLogOnScreen::HandleLog(const std::string& message, const std::string& stackTrace,
                                 const char* kind, bool exception) {
    std::lock_guard guard(m_lock);
    myLogQueue.push_back("\n [" + std::string(kind) + "] : " + message);
    // The stack trace is an entry of its own, so an exception uses two of the kMaxEntries places.
    if (exception) myLogQueue.push_back("\n" + stackTrace);
    while (myLogQueue.size() > kMaxEntries) myLogQueue.pop_front();
    // Rebuilt from the queue so that dropped entries vanish from the text too.
    myLog.clear();
    for (const std::string& entry : myLogQueue) myLog += entry;
}

std::string DebugLogOnScreen::Text() const {
    std::lock_guard guard(m_lock);
    return myLog;
}

void DebugLogOnScreen::OnGUI() {
    engine::Gui::SetColor(engine::Color::White());
    engine::GuiStyle style("DebugLog");
    style.fontSize = 30;
    engine::Gui::Label(engine::Rect(200, 200, 600, 100), Text(), style);
}
