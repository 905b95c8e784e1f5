/*
 * Builds the data of a request and settles how a request ends. The makers return an
 * HttpRequestData by value and the With methods return the same object, so calls can be chained
 * before sending. A request ends once, through Finish with a transport's result or through
 * Release, and m_done makes the first of them decide status and error. HttpStatusError turns a
 * status from 400 up into error text, so a caller can tell success by an empty error alone.
 */
#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <cctype>

#include "engine/net/UrlEscape.h"

namespace engine {

namespace {

// The four-iterator form of std::equal makes names of different length unequal instead of reading
// past the shorter one. The casts matter because std::tolower is undefined for negative char
// values.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

// HttpStatusError appends this phrase to a bare status line, so the empty result for an unlisted
// status means that nothing is added.
std::string_view HttpReasonPhrase(long status) {
    switch (status) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 202:
            return "Accepted";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 303:
            return "See Other";
        case 304:
            return "Not Modified";
        case 307:
            return "Temporary Redirect";
        case 308:
            return "Permanent Redirect";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 402:
            return "Payment Required";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 406:
            return "Not Acceptable";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 410:
            return "Gone";
        case 411:
            return "Length Required";
        case 412:
            return "Precondition Failed";
        case 413:
            return "Payload Too Large";
        case 414:
            return "URI Too Long";
        case 415:
            return "Unsupported Media Type";
        case 418:
            return "I'm a teapot";
        case 422:
            return "Unprocessable Entity";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            return "";
    }
}

HttpRequestData HttpRequestData::Get(std::string url) {
    HttpRequestData data;
    data.url = std::move(url);
    return data;
}

HttpRequestData HttpRequestData::Post(std::string url, std::string body, std::string contentType) {
    HttpRequestData data;
    data.method = "POST";
    data.url = std::move(url);
    data.body = std::move(body);
    data.headers.push_back({"Content-Type", std::move(contentType)});
    return data;
}

HttpRequestData HttpRequestData::PostForm(
    std::string url, const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // After the first field the body holds at least "=", even if name and value were empty, so
        // this test puts the separator between fields only: {a, 1} and {b, 2} give "a=1&b=2".
        if (!body.empty()) body += '&';
        body += EscapeUrlValue(name);
        body += '=';
        body += EscapeUrlValue(value);
    }
    return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

// Reuses Post for the body and the Content-Type header, then replaces the method.
HttpRequestData HttpRequestData::Patch(std::string url, std::string body, std::string contentType) {
    HttpRequestData data = Post(std::move(url), std::move(body), std::move(contentType));
    data.method = "PATCH";
    return data;
}

// Names compare without case, so WithHeader("content-type", ...) after Post replaces the header
// Post added, and the new one goes to the end of the list.
HttpRequestData& HttpRequestData::WithHeader(std::string name, std::string value) {
    // A header set twice keeps the later value, as a caller setting it expects.
    std::erase_if(headers, [&](const HttpHeader& h) { return SameName(h.name, name); });
    headers.push_back({std::move(name), std::move(value)});
    return *this;
}

HttpRequestData& HttpRequestData::WithTimeout(float seconds) {
    timeoutSeconds = seconds;
    return *this;
}

// The first match wins if headers was filled directly with the same name twice.
std::string HttpRequestData::Header(std::string_view name) const {
    for (const HttpHeader& h : headers) {
        if (SameName(h.name, name)) return h.value;
    }
    return {};
}

HttpRequest::HttpRequest(HttpRequestData data) : m_data(std::move(data)) {}

// Marks a running request as done at once, so a result that still arrives is ignored by Finish. A
// request already done keeps its status and error and loses only its text.
void HttpRequest::Release() {
    m_released = true;
    if (!m_done) {
        m_done = true;
        m_error = "Request aborted";
    }
    m_text.clear();
    // clear() alone keeps the buffer's capacity; this asks for the memory back.
    m_text.shrink_to_fit();
}

void HttpRequest::Finish(const HttpResult& result) {
    // The first ending stands: a released request is not revived by a late result.
    if (m_done) return;
    m_done = true;
    m_status = result.status;
    m_text = result.body;
    // A network error goes before the status, since a status of 0 would give an empty error and
    // read as success.
    m_error = result.networkError.empty() ? HttpStatusError(result.status, result.statusLine)
                                          : result.networkError;
}

std::string HttpStatusError(long status, std::string_view statusLine) {
    if (status < 400) return {};
    std::string line(statusLine);
    // Trailing blanks must go before the spaces are counted: "HTTP/2 404 " has two spaces and
    // would pass for a line with a phrase. Trimmed, it has one and becomes "HTTP/2 404 Not Found".
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\n')) {
        line.pop_back();
    }
    if (line.empty()) line = "HTTP/1.1 " + std::to_string(status);
    // "HTTP/2 401" has two words; a line with a phrase has three or more.
    if (std::count(line.begin(), line.end(), ' ') < 2) {
        const std::string_view phrase = HttpReasonPhrase(status);
        if (!phrase.empty()) line += " " + std::string(phrase);
    }
    return line;
}

}  // namespace engine
