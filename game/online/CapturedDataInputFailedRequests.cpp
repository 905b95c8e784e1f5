// The failed-requests file: POST bodies that could not be made or that
// failed, one per line, sent again by the next re-send pass.
//
// A pass takes the file away (renames it to a work file) before it sends,
// so that bodies appended while it runs land in a fresh file and are never
// sent by this pass. The work file always holds what is not yet known to
// have arrived; a pass that is stopped, or a process that dies, leaves it
// for the next pass. At the end the lines that failed go back to the head of
// the file, before anything appended meanwhile. One pass runs at a time.

#include <memory>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "game/online/CapturedDataInput.h"
#include "game/online/CapturedDataInputDetail.h"

using engine::DataFolder;
using engine::Log;
using namespace captured_data_input;

namespace {

bool s_passRunning = false;

// Frees the pass slot however the pass ends, also when its sequence is stopped.
struct PassSlot {
    PassSlot() { s_passRunning = true; }
    ~PassSlot() { s_passRunning = false; }
    PassSlot(const PassSlot&) = delete;
    PassSlot& operator=(const PassSlot&) = delete;
};

// The text cut back to its complete lines: a last piece without a line
// break is what an interrupted write left, not a body.
std::string CompleteText(std::string text, const std::string& fileName) {
    if (text.empty() || text.back() == '\n') return text;
    const std::size_t lastBreak = text.rfind('\n');
    const std::size_t keep = lastBreak == std::string::npos ? 0 : lastBreak + 1;
    Log::Warning("<FAILED REQUESTS> dropped an incomplete line of " +
                 std::to_string(text.size() - keep) + " characters in " + fileName);
    text.resize(keep);
    return text;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines, std::size_t from = 0) {
    std::string text;
    for (std::size_t i = from; i < lines.size(); ++i) text += lines[i] + "\n";
    return text;
}

std::string ReadCompleteText(const std::string& fileName) {
    return CompleteText(DataFolder::ReadAll(fileName).value_or(std::string()), fileName);
}

bool WriteOrLog(const std::string& fileName, const std::string& text) {
    if (DataFolder::WriteAll(fileName, text)) return true;
    Log::Error("<FAILED REQUESTS> could not write " + fileName);
    return false;
}

// Moves the file's lines into the work file, behind whatever a stopped pass left there.
void TakeFile(const std::string& fileName, const std::string& workName) {
    if (!DataFolder::Exists(workName)) {
        DataFolder::Rename(fileName, workName);
        return;
    }
    if (!DataFolder::Exists(fileName)) return;
    if (WriteOrLog(workName, ReadCompleteText(workName) + ReadCompleteText(fileName))) {
        DataFolder::Delete(fileName);
    }
}

}  // namespace

namespace captured_data_input {

void AppendFailedRequestTo(const std::string& fileName, const std::string& body) {
    // The whole file is replaced at once, so a process that dies while
    // appending leaves the earlier lines as they were.
    WriteOrLog(fileName, ReadCompleteText(fileName) + body + "\n");
}

void LogFailedFileLines(const std::string& fileName, const std::string& lineTag, bool asWarning) {
    const auto write = [asWarning](const std::string& line) {
        asWarning ? Log::Warning(line) : Log::Info(line);
    };
    write("starting fileRead - connection failed");
    for (const std::string& line :
         DataFolder::ReadLines(fileName).value_or(std::vector<std::string>{})) {
        write(lineTag + Loggable(line));
    }
    write("fileRead finished");
}

}  // namespace captured_data_input

void CapturedDataInput::AppendFailedRequest(const std::string& body) {
    AppendFailedRequestTo(failedFileName, body);
}

engine::StepSequence CapturedDataInput::startFileUpload() {
    engine::Ref<CapturedDataInput> self(this);
    Log::Info("startFileUpload()");
    bUploadFileComplete = false;
    if (s_passRunning) {
        // The running pass has taken every line there is; a second pass
        // would only send the same lines again.
        co_await engine::WaitUntil([] { return !s_passRunning; });
        if (self) bUploadFileComplete = true;
        co_return;
    }
    PassSlot slot;
    const std::string fileName = failedFileName;
    const std::string workName = kFailedFileWorkName;
    TakeFile(fileName, workName);

    const std::vector<std::string> lines = SplitLines(ReadCompleteText(workName));
    std::vector<std::string> failed;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const bool sendable = Contains(line, "userEvent") || Contains(line, "Character") ||
                              Contains(line, "UserResponse");
        if (sendable) {
            auto sent = std::make_shared<bool>(false);
            m_txtDataSender.reset();
            co_await SendQueuedLine(engine::RemoveBlanksOutsideStrings(line), sent);
            if (!self) co_return;  // the work file keeps this line and the rest
            if (!*sent) failed.push_back(line);
        }
        WriteOrLog(workName, JoinLines(failed) + JoinLines(lines, i + 1));
    }

    // Failed lines go back before the lines appended while the pass ran. A
    // death between the two steps below sends the failed lines once more,
    // never loses them.
    if (!failed.empty()) {
        if (!WriteOrLog(fileName, JoinLines(failed) + ReadCompleteText(fileName))) co_return;
    }
    DataFolder::Delete(workName);
    Log::Info("startFileUpload() - file deleted");
    bUploadFileComplete = true;
}

engine::StepSequence CapturedDataInput::subConnect3(std::string body) {
    co_await SendQueuedLine(std::move(body), nullptr);
}

engine::StepSequence CapturedDataInput::SendQueuedLine(std::string body,
                                                       std::shared_ptr<bool> sent) {
    // The last match wins: a progress record goes to "UserResponse" even
    // when an answer inside it names one of the other kinds.
    std::string address;
    if (Contains(body, "userEvent")) address = m_sDynamicURL + "event?sid=" + m_sGameDynamicToken;
    if (Contains(body, "Character")) {
        address = m_sDynamicURL + "Character?sid=" + m_sGameDynamicToken;
    }
    if (Contains(body, "UserResponse")) {
        address = m_sDynamicURL + "UserResponse?sid=" + m_sGameDynamicToken;
    }
    if (address.empty()) co_return;

    Request request = PostJson(address, body);
    m_txtDataSender = request;
    co_await engine::WaitUntilDone(request);
    if (Succeeded(request)) {
        if (sent) *sent = true;
    } else {
        Log::Info("<Sent LOCAL SAVE TO SERVER>:" + Loggable(ReplyText(request)) + "-" + "0");
    }
}
