#pragma once
// The writer of one uploaded log entry: the node
//   TAVIK_Logs/<folder>/<local time>/ {LogType, LogMessage, Line 0, Line 1, ...}
// handed to the hosted realtime database. The folder is the user's (or
// "BeforeLogin"); two entries of one folder in the same second share a
// node, and the later replaces the earlier.

#include <string>
#include <string_view>

#include "engine/core/Log.h"

class ErrorHandlerMessage {
public:
    static constexpr const char* kRoot = "TAVIK_Logs";

    // Never waits for the database; clears ErrorHandler::LogInProgress
    // before it returns.
    static void SubmitLogs(const std::string& username, const std::string& logMessage,
                           const std::string& stackTrace, engine::LogType logType);

    // The user name as one database key: every character that would leave
    // the user's folder or that a key may not hold ("/", ".", "#", "$",
    // "[", "]", control characters, and "%" itself) written as "%XX".
    static std::string FolderKey(std::string_view username);
};
