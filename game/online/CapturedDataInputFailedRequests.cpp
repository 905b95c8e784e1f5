// The failed-requests file: POST bodies that could not be made or that
// failed, one per line, sent again by the next re-send pass.
//
// A pass takes the file away (renames it to a work file) before it sends,
// so that bodies appended while it runs land in a fresh file and are never
// sent by this pass. The work file always holds what is not yet known to
// have arrived; a pass that is stopped, or a process that dies, leaves it
// for the next pass. At the end the lines that failed go back to the head of
// the file, before anything appended meanwhile. One pass runs at a time.
//
// Progress records reach the service in the order they were made: once one
// fails, the pass holds the later ones back with it. A line the service
// turns down for good is moved to a kept file and never sent again, and so
// is a body whose own first send was turned down so. An event body is
// queued before its own POST starts (so a client torn down meanwhile loses
// nothing) and taken out again once that POST has succeeded; a pass leaves
// such a line alone while its sender still waits on it.

#include <algorithm>
#include <memory>
#include <set>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/json/JsonText.h"
#include "game/online/CapturedDataInput.h"
#include "game/online/CapturedDataInputDetail.h"

using engine::DataFolder;
using engine::Log;
using namespace captured_data_input;

enum class CapturedDataInput::Resend { Sent, Failed, Rejected };

namespace {

bool s_passRunning = false;
// Event bodies queued by a sender whose own POST is still running.
std::multiset<std::string> s_inFlight;
// Of those, the ones that arrived while a pass held the file; the pass drops them.
std::multiset<std::string> s_arrived;

// Taken out of the multiset once; whether it was there.
bool TakeOne(std::multiset<std::string>& set, const std::string& line) {
    const auto at = set.find(line);
    if (at == set.end()) return false;
    set.erase(at);
    return true;
}

bool IsProgressRecord(const std::string& line) {
    return Contains(line, "UserResponse");
}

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

// Removes the first line that equals the body; whether one was found.
bool RemoveLine(const std::string& fileName, const std::string& body) {
    if (!DataFolder::Exists(fileName)) return false;
    std::vector<std::string> lines = SplitLines(ReadCompleteText(fileName));
    const auto at = std::find(lines.begin(), lines.end(), body);
    if (at == lines.end()) return false;
    lines.erase(at);
    if (lines.empty()) return DataFolder::Delete(fileName);
    return WriteOrLog(fileName, JoinLines(lines));
}

void DropArrived(std::vector<std::string>& lines) {
    std::erase_if(lines, [](const std::string& line) { return TakeOne(s_arrived, line); });
}

}  // namespace

// What the senders and the pass share lives as long as the process does.
ENGINE_STATICS_RESET(CapturedDataInputFailedRequests) {
    s_passRunning = false;
    s_inFlight.clear();
    s_arrived.clear();
}

namespace captured_data_input {

bool RejectedForGood(const Request& request) {
    if (!FailedRequest(request)) return false;
    const long status = request->responseCode();
    return status >= 400 && status < 500 && status != 401 && status != 408 && status != 429;
}

void KeepRejected(const std::string& body) {
    Log::Warning("<FAILED REQUESTS> the service turned a request down for good; kept in " +
                 std::string(CapturedDataInput::kFailedFileRejectedName) + ", not sent again");
    AppendFailedRequestTo(CapturedDataInput::kFailedFileRejectedName, body);
}

bool QueueHoldsProgressRecord(const std::string& fileName) {
    for (const std::string& name : {fileName, std::string(CapturedDataInput::kFailedFileWorkName)}) {
        for (const std::string& line : SplitLines(ReadCompleteText(name))) {
            if (IsProgressRecord(line) && !s_inFlight.contains(line)) return true;
        }
    }
    return false;
}

bool QueueHoldsLinesBesidesInFlight(const std::string& fileName) {
    std::multiset<std::string> inFlight = s_inFlight;
    for (const std::string& name : {fileName, std::string(CapturedDataInput::kFailedFileWorkName)}) {
        for (const std::string& line : SplitLines(ReadCompleteText(name))) {
            if (!TakeOne(inFlight, line)) return true;
        }
    }
    return false;
}

void QueueInFlight(const std::string& fileName, const std::string& body) {
    AppendFailedRequestTo(fileName, body);
    s_inFlight.insert(body);
}

void EndInFlight(const std::string& fileName, const std::string& body, bool arrived) {
    TakeOne(s_inFlight, body);
    if (!arrived) return;
    if (s_passRunning) {
        s_arrived.insert(body);
    } else if (!RemoveLine(fileName, body)) {
        RemoveLine(CapturedDataInput::kFailedFileWorkName, body);
    }
}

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

bool CapturedDataInput::HasFailedRequests() const {
    return DataFolder::Exists(failedFileName) || DataFolder::Exists(kFailedFileWorkName);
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
    bool progressHeld = false;
    // The work file is written once a line has been sent, and before the
    // pass waits on the network; the lines settled without a send between
    // two writes (skipped, held back) go with the next write. Writing after
    // each of them made a long file cost a write per line: a death in
    // between only has the next pass look at them again.
    bool unwritten = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const bool sendable = Contains(line, "userEvent") || Contains(line, "Character") ||
                              IsProgressRecord(line);
        bool sent = false;
        if (TakeOne(s_arrived, line)) {
            // Its sender's own POST got it there meanwhile.
        } else if (s_inFlight.contains(line) || (progressHeld && IsProgressRecord(line))) {
            failed.push_back(line);
        } else if (sendable) {
            if (unwritten) WriteOrLog(workName, JoinLines(failed) + JoinLines(lines, i));
            auto result = std::make_shared<Resend>(Resend::Failed);
            m_txtDataSender.reset();
            co_await SendQueuedLine(engine::RemoveBlanksOutsideStrings(line), result);
            if (!self) co_return;  // the work file keeps this line and the rest
            sent = true;
            if (*result == Resend::Rejected) {
                KeepRejected(line);
            } else if (*result == Resend::Failed) {
                failed.push_back(line);
                progressHeld = progressHeld || IsProgressRecord(line);
            }
        }
        DropArrived(failed);
        unwritten = !sent && i + 1 < lines.size();
        if (!unwritten) WriteOrLog(workName, JoinLines(failed) + JoinLines(lines, i + 1));
    }

    // Failed lines go back before the lines appended while the pass ran. A
    // death between the two steps below sends the failed lines once more,
    // never loses them.
    DropArrived(failed);
    if (!failed.empty()) {
        if (!WriteOrLog(fileName, JoinLines(failed) + ReadCompleteText(fileName))) co_return;
    }
    DataFolder::Delete(workName);
    // Bodies that arrived after they were appended behind the pass's lines.
    while (!s_arrived.empty()) {
        const std::string body = *s_arrived.begin();
        s_arrived.erase(s_arrived.begin());
        RemoveLine(fileName, body);
    }
    Log::Info("startFileUpload() - file deleted");
    bUploadFileComplete = true;
}

engine::StepSequence CapturedDataInput::subConnect3(std::string body) {
    co_await SendQueuedLine(std::move(body), nullptr);
}

engine::StepSequence CapturedDataInput::SendQueuedLine(std::string body,
                                                       std::shared_ptr<Resend> result) {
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
        if (result) *result = Resend::Sent;
    } else {
        if (result && RejectedForGood(request)) *result = Resend::Rejected;
        Log::Info("<Sent LOCAL SAVE TO SERVER>:" + Loggable(ReplyText(request)) + "-" + "0");
    }
}
