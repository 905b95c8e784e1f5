// User events: the small "userEvent" records posted to the per-user service
// when a level starts or ends, a save point is passed or the mood
// questionnaire is completed.

#include "engine/clock/WallClock.h"
#include "engine/core/Log.h"
#include "engine/json/JsonWriter.h"
#include "engine/platform/Platform.h"
#include "game/online/CapturedDataInput.h"
#include "game/online/CapturedDataInputDetail.h"
#include "game/online/Analytics.h"

using engine::Log;
using namespace captured_data_input;

namespace {

constexpr int kLevelStart = 2;
constexpr int kLevelEnd = 3;

// Read once per body, so that its parts never mix two readings of the clock.
std::string Timestamp() {
    return engine::WallClock::UtcNow().Format("yyyy-MM-ddTHH:mm:ss");
}

std::string Tail(int level, const std::string& source) {
    return ",\"level\":" + std::to_string(level) +
           ",\"timestamp\":" + engine::QuoteJsonString(Timestamp()) +
           ",\"source\":" + engine::QuoteJsonString(source);
}

}  // namespace

std::string CapturedDataInput::GetUserLevelStartEndEventPostURL_NewJsonSchema(int type,
                                                                              int level) const {
    return "{\"userEvent\":{\"type\":" + std::to_string(type) + Tail(level, platform_type) + "}}";
}

std::string CapturedDataInput::GetUserLevelSavePointEventPostURL_NewJsonSchema(
    int type, int level, const std::string& savePoint) const {
    return "{\"userEvent\":{\"type\":" + std::to_string(type) + Tail(level, platform_type) +
           ",\"data\": {\"savepoint\": " + engine::QuoteJsonString(savePoint) + "}}}";
}

std::string CapturedDataInput::GetUserPHQAEventPostURL_NewJsonSchema(int type, int level, int _Q1A,
                                                                     int _Q2A, int _Q3A, int _Q4A,
                                                                     int _Q5A, int _Q6A, int _Q7A,
                                                                     int _Q8A, int _Q9A) const {
    const int answers[] = {_Q1A, _Q2A, _Q3A, _Q4A, _Q5A, _Q6A, _Q7A, _Q8A, _Q9A};
    std::string list;
    for (int answer : answers) {
        if (!list.empty()) list += ",";
        list += std::to_string(answer);
    }
    const std::string body = "{\"userEvent\":{\"type\":" + std::to_string(type) +
                             ",\"data\":{\"answers\":[" + list + "]}" + Tail(level, platform_type) +
                             "}}";
    Log::Info("m_sPHQAEventURL: " + Loggable(body));
    return body;
}

engine::StepSequence CapturedDataInput::SendEventBody(std::string body, bool testNetwork,
                                                      std::string fileTag, std::string dumpTag) {
    // The file name is taken now: a failed body is still queued when the
    // client goes away while its request runs.
    const std::string fileName = failedFileName;
    const std::string address = m_sDynamicURL + "event?sid=" + m_sGameDynamicToken;
    m_sSaveURLReturn.reset();

    const auto logQueued = [fileName, fileTag, dumpTag](const std::string& queued) {
        Log::Info(fileTag + Loggable(queued));
        LogFailedFileLines(fileName, dumpTag, false);
    };
    if (testNetwork && !Reachable()) {
        AppendFailedRequestTo(fileName, body);
        logQueued(body);
        co_return;
    }
    // Queued before the POST: a client torn down while it runs loses nothing.
    QueueInFlight(fileName, body);
    struct InFlight {
        std::string fileName, body;
        bool arrived = false;
        ~InFlight() { EndInFlight(fileName, body, arrived); }
    } inFlight{fileName, body};
    Request request = PostJson(address, body);
    m_sSaveURLReturn = request;
    co_await engine::WaitUntilDone(request);

    // This event's own request counts, whatever m_sSaveURLReturn names by now.
    if (Succeeded(request)) {
        inFlight.arrived = true;
        Log::Info("<EVENT_PHQ>:" + Loggable(request->text()));
    } else if (RejectedForGood(request)) {
        // Out of the queue: a second send would be turned down the same way.
        KeepRejected(body);
        inFlight.arrived = true;
    } else {
        logQueued(body);
    }
}

engine::StepSequence CapturedDataInput::SaveLevelStartEndEventToServer_NewJsonSchema(int type,
                                                                                     int level) {
    // Analytics and the research upload happen offline too.
    if (type == kLevelEnd && isVidiveUser) SaveLevelEndEventsToVidive(level);
    if (type == kLevelEnd || type == kLevelStart) {
        Analytics::LogEvent((type == kLevelEnd ? "LevelEnd_" : "LevelStart_") +
                            std::to_string(level));
    }
    engine::Platform::CallHostPage("gamelog", "Middle... = " + std::to_string(type));
    co_await SendEventBody(
        GetUserLevelStartEndEventPostURL_NewJsonSchema(type, level), true,
        "<EVENT LEVEL START / END - On File: No Connection>:", "<Content in file>:");
}

engine::StepSequence CapturedDataInput::SavePointEventToServer_NewJsonSchema(
    int type, int level, std::string savePoint) {
    engine::Platform::CallHostPage("gamelog", "Middle... = " + std::to_string(type));
    co_await SendEventBody(
        GetUserLevelSavePointEventPostURL_NewJsonSchema(type, level, savePoint), true,
        "<EVENT LEVEL START / END - On File: No Connection>:", "<Content in file>:");
}

engine::StepSequence CapturedDataInput::SaveUserPHQAEventToServer_NewJsonSchema(
    int type, int level, int _Q1A, int _Q2A, int _Q3A, int _Q4A, int _Q5A, int _Q6A, int _Q7A,
    int _Q8A, int _Q9A) {
    engine::Platform::CallHostPage("gamelog", "Middle... = " + std::to_string(type));
    // No network test: without a network the request fails and the body is queued.
    co_await SendEventBody(GetUserPHQAEventPostURL_NewJsonSchema(
                               type, level, _Q1A, _Q2A, _Q3A, _Q4A, _Q5A, _Q6A, _Q7A, _Q8A, _Q9A),
                           false, "<EVENT_PHQ - On File: No Connection>:", "<DATA IN FILE>");
}
