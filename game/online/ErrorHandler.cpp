#include "game/online/ErrorHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeepFirst.h"
#include "engine/core/Statics.h"
#include "game/online/CapturedDataInput.h"
#include "game/online/ErrorHandlerMessage.h"
#include "game/online/RemoteConfigClient.h"

ENGINE_REGISTER_COMPONENT(ErrorHandler);

ENGINE_STATICS_RESET(ErrorHandler) {
    ErrorHandler::instance = nullptr;
    ErrorHandler::LogInProgress = false;
}

namespace {

CapturedDataInput* FindClient() {
    engine::GameObject* holder = engine::GameObject::Find("CapturedDataInputHolder");
    return holder ? holder->GetComponent<CapturedDataInput>() : nullptr;
}

}  // namespace

// Settled before the first enabling, so that a later scene's copy, which
// leaves at the end of its first frame, never listens beside the kept one.
void ErrorHandler::Awake() {
    engine::KeepFirst(instance, *this);
}

void ErrorHandler::OnEnable() {
    if (instance.Get() != this) return;
    ReportException = RemoteConfigClient::ReportException();
    ReportError = RemoteConfigClient::ReportError();
    ReportAssert = RemoteConfigClient::ReportAssert();
    ReportWarning = RemoteConfigClient::ReportWarning();
    ReportLog = RemoteConfigClient::ReportLog();
    capturedDataInput = FindClient();
    m_mainThread = std::this_thread::get_id();
    engine::Ref<ErrorHandler> self(this);
    m_subscription = engine::Log::Subscribe(
        [self](const std::string& message, const std::string& stackTrace, engine::LogType type) {
            if (ErrorHandler* handler = self.Get()) handler->HandleLog(message, stackTrace, type);
        });
}

void ErrorHandler::OnDisable() {
    engine::Log::Unsubscribe(m_subscription);
    m_subscription = 0;
}

bool ErrorHandler::Reports(engine::LogType type) const {
    switch (type) {
        case engine::LogType::Error: return ReportError;
        case engine::LogType::Assert: return ReportAssert;
        case engine::LogType::Warning: return ReportWarning;
        case engine::LogType::Log: return ReportLog;
        case engine::LogType::Exception: return ReportException;
    }
    return false;
}

void ErrorHandler::HandleLog(const std::string& message, const std::string& stackTrace,
                             engine::LogType type) {
    // Lines of worker threads (the database's own completions among them)
    // are not uploaded: the database client is reached from the main thread only.
    if (std::this_thread::get_id() != m_mainThread) return;
    if (!Reports(type) || LogInProgress) return;
    LogInProgress = true;
    // The client of a run that has been torn down is gone; the next run's
    // client names the folder from then on.
    if (!capturedDataInput) capturedDataInput = FindClient();
    const CapturedDataInput* client = capturedDataInput.Get();
    ErrorHandlerMessage::SubmitLogs(client ? client->m_username : std::string(), message,
                                    stackTrace, type);
}
