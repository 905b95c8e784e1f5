#pragma once
// One HTTP request as game code holds it. Made by Http::Send (Http.h); the
// transfer runs in the background and the handle is finished on the main
// thread at the start of a frame's update (see Http.h). Hold it in a
// shared_ptr for as long as its result matters: dropping the last handle, or
// Release, abandons a transfer that is still running.
//
// Outcome, once isDone():
//   success        error() empty, responseCode() the status, text() the body
//   HTTP status >= 400   error() the status line ("HTTP/1.1 401 Unauthorized"),
//                  responseCode() and text() as sent by the server
//   network failure error() the transport's message, responseCode() 0

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/StepSequence.h"

namespace engine {

struct HttpHeader {
    std::string name;
    std::string value;
    friend bool operator==(const HttpHeader&, const HttpHeader&) = default;
};

// What a request sends. Build one with the makers, adjust it, then send it:
//   Http::Send(HttpRequestData::Post(url, body, "application/json").WithHeader("Accept",
//   "application/json"));
struct HttpRequestData {
    std::string method = "GET";
    std::string url;
    std::vector<HttpHeader> headers;
    std::string body;
    // Whole transfer, seconds; 0 leaves it to the transport's connect limit.
    float timeoutSeconds = 0;

    static HttpRequestData Get(std::string url);
    // A raw body (UTF-8 text as it is) with its content type.
    static HttpRequestData Post(std::string url, std::string body, std::string contentType);
    // Fields sent URL-encoded as "application/x-www-form-urlencoded".
    static HttpRequestData PostForm(std::string url,
                                    const std::vector<std::pair<std::string, std::string>>& fields);
    static HttpRequestData Patch(std::string url, std::string body, std::string contentType);

    HttpRequestData& WithHeader(std::string name, std::string value);
    HttpRequestData& WithTimeout(float seconds);
    // The value of a header (names compare without case), empty when absent.
    std::string Header(std::string_view name) const;
};

// What a transport hands back when a transfer ends.
struct HttpResult {
    long status = 0;         // 0 when no response came
    std::string statusLine;  // "HTTP/1.1 404 Not Found", without the line break
    std::string body;
    std::string networkError;  // set when the transfer failed before a response
};

class HttpRequest final : public AsyncOperation {
public:
    explicit HttpRequest(HttpRequestData data);

    bool isDone() const { return m_done; }
    const std::string& error() const { return m_error; }
    long responseCode() const { return m_status; }
    const std::string& text() const { return m_text; }
    const std::string& url() const { return m_data.url; }
    const std::string& method() const { return m_data.method; }
    const HttpRequestData& data() const { return m_data; }

    // Abandons the transfer if it still runs (the request then reads as done
    // with the error "Request aborted") and frees the response.
    void Release();
    bool released() const { return m_released; }

    bool IsDone() const override { return m_done; }

    // Called by the HTTP module when the transfer has ended.
    void Finish(const HttpResult& result);

private:
    HttpRequestData m_data;
    bool m_done = false;
    bool m_released = false;
    long m_status = 0;
    std::string m_error;
    std::string m_text;
};

// The error text of a finished response: empty below 400, else its status
// line, with the standard reason phrase when the server sent none (HTTP/2
// status lines carry no phrase, and callers look for words like "Unauthorized").
std::string HttpStatusError(long status, std::string_view statusLine);
// "OK", "Not Found", ...; empty for a status without a standard phrase.
std::string_view HttpReasonPhrase(long status);

}  // namespace engine
