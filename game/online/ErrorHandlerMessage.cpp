/*
 * Turns one log entry into a database update and hands it over without waiting for the outcome.
 * SubmitLogs joins the chosen folder and the local time into a path and puts the entry below it,
 * its stack trace split into numbered lines. The caller, ErrorHandler, has set LogInProgress
 * before the call; it is cleared here as the last step, whether or not the submission threw.
 */
#include "game/online/ErrorHandlerMessage.h"

#include <cstdio>
#include <exception>

#include "engine/clock/WallClock.h"
#include "engine/core/Prefs.h"
#include "engine/json/JsonWriter.h"
#include "engine/services/Services.h"
#include "game/online/ErrorHandler.h"

using engine::Log;

namespace {

std::string Folder(const std::string& username) {
    if (engine::Prefs::GetInt("IsAppleSignInUp") == 1) return "AppleUsers";
    if (engine::Prefs::GetInt("IsFacebookSignInUp") == 1) return "FacebookUsers";
    if (username.empty()) return "BeforeLogin";
    return ErrorHandlerMessage::FolderKey(username);
}

engine::JsonRecord Node(const std::string& logMessage, const std::string& stackTrace,
                        engine::LogType logType) {
    engine::JsonRecord node;
    node.Add("LogType", engine::ToString(logType)).Add("LogMessage", logMessage);
    std::size_t start = 0;
    for (int index = 0;; ++index) {
        const std::size_t end = stackTrace.find('\n', start);
        node.Add("Line " + std::to_string(index), stackTrace.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return node;
}

}  // namespace

std::string ErrorHandlerMessage::FolderKey(std::string_view username) {
    std::string key;
    for (const char c : username) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unsafe = byte < 0x20 || byte == 0x7F || c == '/' || c == '.' || c == '#' ||
                            c == '$' || c == '[' || c == ']' || c == '%';
        if (!unsafe) {
            key += c;
            continue;
        }
        // Room for "%", two digits and the terminator: "a.b" becomes "a%2Eb". As "%" itself
        // becomes "%25", two different names never share a key.
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
        key += escaped;
    }
    return key;
}

void ErrorHandlerMessage::SubmitLogs(const std::string& username, const std::string& logMessage,
                                     const std::string& stackTrace, engine::LogType logType) {
    try {
        const std::string time = engine::WallClock::LocalNow().Format("yyyy-MM-ddTHH:mm:ssK");
        engine::JsonRecord update;
        update.Add(Folder(username) + "/" + time, Node(logMessage, stackTrace, logType));
        auto task = engine::Services::database().UpdateChildren(kRoot, std::move(update));
        task->ContinueWith([](std::shared_ptr<const engine::ServiceTask> done) {
            if (!done->isFaulted()) return;
            std::string errors;
            for (const std::string& error : done->errors()) errors += error + "\r\n";
            Log::Error(errors);
        });
    } catch (const std::exception& e) {
        // LogInProgress is still set, so if this line reaches HandleLog now it is dropped and does
        // not start another submission.
        Log::Error(std::string("<LOG_UPLOAD_Error>: ") + e.what());
    }
    ErrorHandler::LogInProgress = false;
}
