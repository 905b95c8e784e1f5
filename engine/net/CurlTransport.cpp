/*
 * Runs HTTP requests over libcurl in two ways that share Transfer, which sets up one request and
 * gathers its reply. CurlTransport starts transfers with Begin and moves them forward only inside
 * Poll, so Poll has to be called repeatedly; CurlPerform blocks until its single request is done.
 * A request refused at the start is reported as a result too, at the next Poll or straight from
 * CurlPerform. CurlTransport takes no lock, so calls on one object must not overlap.
 */
#include "engine/net/CurlTransport.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {

namespace {

// curl_global_init must come before other libcurl use; call_once keeps it to one run however many
// threads arrive first.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

bool IsToken(std::string_view text) {
    if (text.empty()) return false;
    for (unsigned char c : text) {
        // Lets through printable ASCII without space or colon, so a name or method cannot break up
        // the line it is written into.
        if (c <= ' ' || c >= 127 || c == ':') return false;
    }
    return true;
}

}  // namespace

// libcurl holds plain pointers to this object, its error buffer, its body and its header list
// while the transfer runs, so it is not copyable and must stay at one address until easy is
// cleaned up.
struct CurlTransport::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string requestBody;
    std::string statusLine;
    std::string responseBody;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const std::atomic<bool>* abort = nullptr;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle goes first because it still refers to the header list.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        static_cast<Transfer*>(self)->responseBody.append(data, size * count);
        return size * count;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        std::string_view line(data, size * count);
        // Each response of a redirect chain (or a 100 Continue) starts anew.
        if (line.starts_with("HTTP/")) {
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
                line.remove_suffix(1);
            }
            static_cast<Transfer*>(self)->statusLine = std::string(line);
        }
        return size * count;
    }

    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        const auto* abort = static_cast<Transfer*>(self)->abort;
        // A non-zero return stops the transfer with CURLE_ABORTED_BY_CALLBACK, which Result turns
        // into its own message.
        return abort && abort->load() ? 1 : 0;
    }

    // Empty when the transfer is ready to run, else why it cannot.
    std::string Configure(const HttpRequestData& data) {
        if (!IsToken(data.method)) return "Invalid request method";
        for (const HttpHeader& h : data.headers) {
            // A line break would let a value smuggle in headers of its own.
            if (!IsToken(h.name) || HasLineBreak(h.value)) return "Invalid request header";
        }
        easy = curl_easy_init();
        if (!easy) return "Could not create a transfer";

        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_URL, data.url.c_str());
        // Redirects are limited to the same two schemes, so a reply cannot lead to file or another
        // protocol.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        // abort has to be set before Configure, as CurlPerform does; Begin leaves it null. libcurl
        // calls the progress function only with NOPROGRESS at 0.
        if (abort) {
            curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
            curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
            curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        }
        if (data.timeoutSeconds > 0) {
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                             static_cast<long>(data.timeoutSeconds * 1000));
        }

        // CURLOPT_POSTFIELDS does not copy, so the body is kept here for the length of the
        // transfer.
        requestBody = data.body;
        if (data.method == "GET") {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        } else if (data.method == "HEAD") {
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else {
            if (data.method == "POST")
                curl_easy_setopt(easy, CURLOPT_POST, 1L);
            else
                curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, data.method.c_str());
            // An empty POST still sets size 0 and a pointer, or libcurl would ask its read
            // function for a body. The explicit size also lets a body hold NUL bytes. For a custom
            // method with a body, libcurl sends it as it would a POST and only the method word
            // differs.
            if (data.method == "POST" || !requestBody.empty()) {
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                 static_cast<curl_off_t>(requestBody.size()));
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, requestBody.data());
            }
        }

        for (const HttpHeader& h : data.headers) {
            // "Name;" is how libcurl sends a header with an empty value.
            const std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
            headers = curl_slist_append(headers, line.c_str());
        }
        // Bodies go at once rather than after a 100 Continue round trip.
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        return {};
    }

    // Moves the reply out, so it works once per transfer. An HTTP error such as 404 is not a
    // network error and shows in status alone; with no reply at all status stays 0.
    HttpResult Result(CURLcode code) {
        HttpResult result;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        result.status = status;
        result.statusLine = std::move(statusLine);
        result.body = std::move(responseBody);
        if (code == CURLE_ABORTED_BY_CALLBACK) {
            result.networkError = "Request aborted";
        } else if (code != CURLE_OK) {
            result.networkError = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
        }
        return result;
    }
};

CurlTransport::CurlTransport() {
    GlobalInit();
    m_multi = curl_multi_init();
}

CurlTransport::~CurlTransport() {
    // Each easy handle must leave the multi handle before it is cleaned up, and the multi handle
    // itself goes last.
    for (auto& [id, t] : m_transfers) curl_multi_remove_handle(m_multi, t->easy);
    m_transfers.clear();
    curl_multi_cleanup(m_multi);
}

void CurlTransport::Begin(TransferId id, const HttpRequestData& data) {
    auto transfer = std::make_unique<Transfer>();
    std::string refused = transfer->Configure(data);
    if (refused.empty() && curl_multi_add_handle(m_multi, transfer->easy) != CURLM_OK) {
        refused = "Could not start the transfer";
    }
    if (!refused.empty()) {
        m_refused.push_back({id, HttpResult{0, {}, {}, std::move(refused)}});
        return;
    }
    m_transfers.emplace(id, std::move(transfer));
}

void CurlTransport::Cancel(TransferId id) {
    // Drops a refusal not yet polled as well, so after Cancel no earlier result for this id comes
    // out.
    std::erase_if(m_refused, [id](const auto& r) { return r.first == id; });
    auto it = m_transfers.find(id);
    if (it == m_transfers.end()) return;
    curl_multi_remove_handle(m_multi, it->second->easy);
    m_transfers.erase(it);
}

std::vector<std::pair<TransferId, HttpResult>> CurlTransport::Poll() {
    std::vector<std::pair<TransferId, HttpResult>> ended = std::move(m_refused);
    // A moved-from vector has no promised content, so it is emptied for the next Begin.
    m_refused.clear();
    if (m_transfers.empty()) return ended;

    int running = 0;
    curl_multi_perform(m_multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        for (auto it = m_transfers.begin(); it != m_transfers.end(); ++it) {
            if (it->second->easy != message->easy_handle) continue;
            // The code is read first because removing the handle invalidates the message, and
            // Result runs before erase destroys the Transfer.
            const CURLcode code = message->data.result;
            curl_multi_remove_handle(m_multi, it->second->easy);
            ended.push_back({it->first, it->second->Result(code)});
            m_transfers.erase(it);
            break;
        }
    }
    return ended;
}

HttpResult CurlPerform(const HttpRequestData& data, const std::atomic<bool>* abort) {
    GlobalInit();
    CurlTransport::Transfer transfer;
    transfer.abort = abort;
    std::string refused = transfer.Configure(data);
    if (!refused.empty()) return HttpResult{0, {}, {}, std::move(refused)};
    return transfer.Result(curl_easy_perform(transfer.easy));
}

}  // namespace engine
