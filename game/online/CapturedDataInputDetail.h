#pragma once
// Helpers that the client's operations share: the request conventions, the
// shapes of log lines that must not carry secrets or player texts, and
// small text routines.

#include <string>
#include <string_view>
#include <vector>

#include "game/online/CapturedDataInput.h"
#include "game/state/TextSearch.h"

namespace captured_data_input {

using Request = CapturedDataInput::Request;

// A GET with no headers and no body.
Request Get(const std::string& address);
// A POST of a UTF-8 JSON body with "Content-Type" = "application/json",
// and "Accept" = "application/json" as well when asked.
Request PostJson(const std::string& address, const std::string& body, bool acceptJson = false);

// Done, and with or without an error text.
bool Succeeded(const Request& request);
bool FailedRequest(const Request& request);
// The server answered with an HTTP error status (it was reached).
bool RejectedByServer(const Request& request);
std::string ErrorText(const Request& request);
std::string ReplyText(const Request& request);

// Whether the reply is UTF-8 text; when not, logs "<tag> the reply is not
// UTF-8 text; it is not used". A reply kept as it comes (an address, a
// token) is refused like one that does not parse, never repaired.
bool ReplyIsText(const Request& request, std::string_view tag);

// Some network reachability, by carrier or by local network.
bool Reachable();

// The config address of a login reply: the reply is a one-element JSON array
// holding the address; a reply that is not such an array is taken apart as
// text, dropping every "[\"" and "\"]".
std::string BareReply(std::string_view reply);

// A value that must not reach the log (config address, tokens, addresses
// with "?sid="), as its log lines show it.
std::string Redacted(std::string_view value);
// A body or reply as its log lines show it: questionnaire answers, progress
// records and notebook texts by length only, everything else as it is.
std::string Loggable(std::string_view text);

// The failed-requests file: appends one body as a line; logs every line of
// the file with the sender's tag in front (bodies that carry player texts by
// length only).
void AppendFailedRequestTo(const std::string& fileName, const std::string& body);
void LogFailedFileLines(const std::string& fileName, const std::string& lineTag, bool asWarning);

// The notebook blocks that a level's page fills, in block order.
const std::vector<int>& NotebookBlocksOfLevel(int level);

// Notebook blocks kept until they can be sent merged into the notebook (see
// CapturedDataInput::HasPendingNotebookPage).
void KeepNotebookPagePending(int level);
// Writes the pending blocks into Global's notebook.
void ApplyPendingNotebookBlocks();
// The highest level with a pending block; 0 when none is pending.
int LastPendingNotebookLevel();
void DropPendingNotebookPage();

// Statuses that say the same request will never be taken: every 4xx but
// an expired login (401), a time-out (408) and too many requests (429).
bool RejectedForGood(const Request& request);
// A body that the service turned down for good goes to the kept file
// (CapturedDataInput::kFailedFileRejectedName) instead of the queue:
// sending it again would only be turned down again.
void KeepRejected(const std::string& body);

// Whether the failed-requests file, or the work file of a pass, still holds
// a progress record that has not reached the service.
bool QueueHoldsProgressRecord(const std::string& fileName);

// An event body is queued before its POST starts and taken out once the
// POST has succeeded or was turned down for good (arrived: not to be sent
// again), so that nothing in flight is lost with the
// client; a re-send pass leaves it alone meanwhile.
void QueueInFlight(const std::string& fileName, const std::string& body);
// Whether the queue (or a stopped pass's work file) holds lines other than
// the bodies now in flight, which their senders send themselves.
bool QueueHoldsLinesBesidesInFlight(const std::string& fileName);
void EndInFlight(const std::string& fileName, const std::string& body, bool arrived);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
using game::Contains;

}  // namespace captured_data_input
