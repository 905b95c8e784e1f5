/*
 * Logs a player in or registers one over HTTP and takes the config address, tokens and research
 * marker from the replies. Requests live in member slots: a step sequence starts one and waits,
 * and plain methods read the finished reply from the slot afterwards.
 * GetTokenAfterLoginDrupalAPI_NewJsonSchema confirms a login and stores its config address,
 * FetchConfig requests the address it is given, and GetTokenAndDynamicURL_NewJsonSchema reads the
 * token and service address from that answer. unLoadAllContent clears the tokens and confirmation
 * flags, so the next login has to be confirmed again.
 */
#include "game/online/CapturedDataInput.h"

#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/KeepFirst.h"
#include "engine/core/ValidUtf8.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Statics.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/net/Http.h"
#include "engine/net/Reachability.h"
#include "engine/net/UrlEscape.h"
#include "engine/platform/Platform.h"
#include "game/online/CapturedDataInputDetail.h"
#include "game/online/Links.h"
#include "game/online/StoredSettingKeys.h"
#include "game/screens/DialogManager.h"

ENGINE_REGISTER_COMPONENT(CapturedDataInput);
ENGINE_STATICS_RESET(CapturedDataInput) {
    CapturedDataInput::settings = {};
    CapturedDataInput::lastNotebookRead = CapturedDataInput::NotebookRead::NotRun;
    CapturedDataInput::instanceRef.Reset();
}

using engine::Log;
using engine::Prefs;

namespace captured_data_input {

Request Get(const std::string& address) {
    return engine::Http::Get(address);
}

Request PostJson(const std::string& address, const std::string& body, bool acceptJson) {
    auto request = engine::HttpRequestData::Post(address, body, "application/json");
    if (acceptJson) request.WithHeader("Accept", "application/json");
    return engine::Http::Send(std::move(request));
}

// False for a null or still running request as well, so a false result does not mean failure;
// FailedRequest is false in those cases too.
bool Succeeded(const Request& request) {
    return request && request->isDone() && request->error().empty();
}

bool FailedRequest(const Request& request) {
    return request && request->isDone() && !request->error().empty();
}

// Needs both an error and a status of 400 or above: a failed request with status 401 counts, one
// whose code stays below 400 does not. The fallback to the stored address after a login depends on
// this split.
bool RejectedByServer(const Request& request) {
    return FailedRequest(request) && request->responseCode() >= 400;
}

std::string ErrorText(const Request& request) {
    return request ? request->error() : std::string();
}

std::string ReplyText(const Request& request) {
    return request ? request->text() : std::string();
}

bool Reachable() {
    return engine::Reachability::IsReachable();
}

// The login, registration and research-token replies are kept as they come
// (an address, a token) and stored; bytes that are not UTF-8 text cannot be
// any of them.
bool ReplyIsText(const Request& request, std::string_view tag) {
    // The request is dereferenced without a check, so callers must first have established that it
    // exists and has finished.
    if (engine::IsValidUtf8(request->text())) return true;
    Log::Error(std::string(tag) + " the reply is not UTF-8 text; it is not used");
    return false;
}

std::string BareReply(std::string_view reply) {
    // A JSON array yields its first string with escapes decoded: ["a\/b","c"] gives a/b. An empty
    // array, or one that starts with something other than a string, falls through to the plain
    // text handling below.
    if (auto document = engine::ParseJson(reply)) {
        if (document->is_array() && !document->empty() && (*document)[0].is_string()) {
            return (*document)[0].get<std::string>();
        }
    }
    // Text that is no such array loses the bracket and quote pairs wherever they occur; a bare
    // token without them comes back unchanged.
    std::string bare = ReplaceAll(std::string(reply), "[\"", "");
    return ReplaceAll(std::move(bare), "\"]", "");
}

// Log lines show only whether a value was present, because the config addresses passed here come
// from login replies and may carry identifying parameters.
std::string Redacted(std::string_view value) {
    return value.empty() ? std::string("(empty)") : std::string("(redacted)");
}

std::string Loggable(std::string_view text) {
    // The marker words decide by plain substring search, so a new kind of request body with player
    // answers needs its own marker here or it is logged in full.
    const bool personal = Contains(text, "\"answers\"") || Contains(text, "UserResponse") ||
                          Contains(text, "NoteBook");
    if (!personal) return std::string(text);
    return "(" + std::to_string(text.size()) + " characters)";
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty search text would match at every position and the loop below would never end.
    // LoginProcess_NewJsonSchema passes a base address from the settings, which can be empty when
    // none is stored.
    if (from.empty()) return text;
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Stepping over the inserted text keeps it from being searched again: replacing "a" by
        // "aa" in "aba" gives "aabaa" and ends, even though the replacement contains the search
        // text.
        at += to.size();
    }
    return text;
}

}  // namespace captured_data_input

using namespace captured_data_input;

void CapturedDataInput::Awake() {
    // The settings are static, so only the component that is kept loads them.
    if (engine::KeepFirst(instanceRef, *this)) LoadSettings();
}

void CapturedDataInput::LoadSettings() {
    const auto take = [](const char* key, std::string& field) {
        // A key that is not stored leaves the field as it was, so defaults survive for each
        // setting separately.
        if (Prefs::HasKey(key)) field = Prefs::GetString(key);
    };
    take("online.productWebServiceBaseAddress", settings.productWebServiceBaseAddress);
    take("online.testServerBaseAddress", settings.testServerBaseAddress);
    take("online.contentDeliveryBaseAddress", settings.contentDeliveryBaseAddress);
    take("online.storePageAddress", settings.storePageAddress);
    if (Prefs::HasKey("online.researchPlatformBaseAddress")) {
        // The {0} is stored literally as a slot to be filled later; nothing is substituted at this
        // point.
        settings.vidiveAPI =
            Prefs::GetString("online.researchPlatformBaseAddress") + "/VIDIVE_Platform/v1/{0}";
    }
    take("online.researchPlatformApiKey", settings.VIDIVE_API_KEY);
    take("online.authServiceBaseAddress", settings.authServiceBaseAddress);
    take("online.authServiceApiKey", settings.AUTH_SERVICE_API_KEY);
}

void CapturedDataInput::Start() {
    const std::string& platform = engine::Application::platform();
    // Any platform other than these two leaves the type empty.
    platform_type = (platform == "Android" || platform == "iOS") ? platform : std::string();
    if (engine::GameObject* holder = engine::GameObject::Find("TokenHolder")) {
        instanceTHL = holder->GetComponent("TokenHolderLegacy");
    }
}

void CapturedDataInput::SetConfigServerURL(const std::string& address) {
    m_sGameConfigServerURL = address;
    // The cast gives null when Start found no holder or the component is of another type; the
    // address is then kept in this object only.
    if (auto* holder = dynamic_cast<TokenHolderLink*>(instanceTHL.Get())) {
        holder->SetGlobalConfigServerURL(address);
    }
}

void CapturedDataInput::ApplyResearchMarker(const std::string& replyText) {
    // A quick substring test spares most replies the parsing, but it is not proof: "hidden=1"
    // passes it and is turned down by the key lookup below. vidiveUsername is written only when
    // the key exists, so isVidiveUser must be checked before it is used.
    if (!Contains(replyText, "hid")) {
        isVidiveUser = false;
        return;
    }
    const auto query = ParseQueryString(BareReply(replyText));
    const auto hid = query.find("hid");
    if (hid == query.end()) {
        isVidiveUser = false;
        return;
    }
    isVidiveUser = true;
    vidiveUsername = hid->second;
    // The token sequence is started, not awaited, so callers carry on before it has finished.
    StartSequence(GetVidiveCustomToken());
}

// The arguments are taken by value because the sequence resumes after the caller's own strings may
// be gone.
engine::StepSequence CapturedDataInput::LoginProcess_NewJsonSchema(std::string username,
                                                                   std::string password,
                                                                   LoginCompletion completion) {
    // The component can be destroyed during the wait; this reference is tested before any member
    // is touched again.
    engine::Ref<CapturedDataInput> self(this);
    m_username = username;
    // Quoting both values escapes quotes and backslashes, so a password containing them still
    // gives valid JSON.
    const std::string body = "{\"username\":" + engine::QuoteJsonString(username) +
                             ",\"password\": " + engine::QuoteJsonString(password) + "}";
    const std::string address = settings.productWebServiceBaseAddress + "/api/appuser/token";
    Log::Info("<LOGIN> POST " + address);
    Request request = PostJson(address, body, true);
    m_ProcessLoginAPIDrupal = request;
    co_await engine::WaitUntilDone(request);
    // Comes before the check on self, so the loading display is hidden even when the component no
    // longer exists.
    DialogManager::HideLoading();
    if (!self) co_return;

    // Another login may have replaced the request meanwhile; the slot's
    // request is the one that counts, and only once it has finished.
    const Request current = m_ProcessLoginAPIDrupal;
    // When a newer login fills the slot and is still running, this sequence ends without calling
    // its completion; when the newer one has finished, this completion reports that result.
    if (current && current->isDone()) {
        // A reply that arrives without an error but is not text takes the failure branch too, with
        // an empty error in the log.
        if (current->error().empty() && ReplyIsText(current, "<LOGIN_Error>:")) {
            const std::string reply = current->text();
            ApplyResearchMarker(reply);
            // Swaps the host part of the address: with test base T and delivery base C, the reply
            // ["T/cfg"] becomes C/cfg. An empty test base leaves the address unchanged.
            SetConfigServerURL(ReplaceAll(BareReply(reply), settings.testServerBaseAddress,
                                          settings.contentDeliveryBaseAddress));
            Log::Info("m_sGameConfigServerURL : " + Redacted(m_sGameConfigServerURL));
            Log::Info("instanceTHL.Global_sGameConfigServerURL : " +
                      Redacted(m_sGameConfigServerURL));
            Log::Info("<LOGIN> success");
            if (completion) completion(true, std::string());
        } else {
            Log::Warning("<LOGIN> FAILED (" + current->error() + ")");
            if (completion) completion(false, "Invalid username or password");
        }
    }
    DialogManager::HideLoading();
}

// There is no completion callback; the outcome shows only in the request slot and the token
// fields, which keep their earlier values when registration fails or the reply is not text.
engine::StepSequence CapturedDataInput::RegisterProcess_NewJsonSchema(
    std::string registrationJson) {
    engine::Ref<CapturedDataInput> self(this);
    const std::string address = settings.productWebServiceBaseAddress + "/api/appuser/register";
    Log::Info("<REGISTER> POST " + address);
    Request request = PostJson(address, registrationJson, true);
    m_ProcessRegistrationAPIDrupal = request;
    co_await engine::WaitUntilDone(request);
    if (!self) co_return;

    const Request current = m_ProcessRegistrationAPIDrupal;
    if (!current || !current->isDone()) co_return;
    if (current->error().empty()) {
        if (!ReplyIsText(current, "<REGISTER_Error>:")) co_return;
        const std::string reply = current->text();
        ApplyResearchMarker(reply);
        m_sGameDynamicToken = BareReply(reply);
        m_sGameLoginToken = m_sGameDynamicToken;
    } else {
        Log::Error("<REGISTER_Error>:" + current->error());
        Log::Error("<REGISTER> response text: ```" + current->text() + "```");
    }
}

void CapturedDataInput::GetTokenAfterLoginDrupalAPI_NewJsonSchema() {
    // Once confirmed, further calls change nothing until unLoadAllContent clears the flag, so this
    // can be called repeatedly.
    if (m_bLoggedInConfirmed) {
        Log::Warning("<post-login> - already logged in");
        return;
    }
    // The order matters: Succeeded rules out a null or unfinished request before ReplyIsText
    // dereferences it.
    if (Succeeded(m_ProcessLoginAPIDrupal) &&
        ReplyIsText(m_ProcessLoginAPIDrupal, "<LOGIN_Error>:")) {
        const std::string reply = m_ProcessLoginAPIDrupal->text();
        ApplyResearchMarker(reply);
        SetConfigServerURL(BareReply(reply));
        m_loginSuccessful = true;
        Log::Info("Server login is successful...");
        m_bLoggedInConfirmed = true;
        Log::Info("Game Config URL: " + Redacted(m_sGameConfigServerURL));
        // Kept across runs as the address that the fallback at the end of this method reads back.
        Prefs::SetString(kConfigUrlPrefs, m_sGameConfigServerURL);
        return;
    }

    Log::Info("Server login is unsuccessful...");
    // The stored address stands in only for a login that could not reach the
    // server; credentials that the server has just turned down get nothing.
    if (RejectedByServer(m_ProcessLoginAPIDrupal)) return;
    if (!Prefs::HasKey(kLoginTokenPrefs)) {
        Log::Info("..and noone has ever logged in. Should Give an error.");
        return;
    }
    Log::Info("Loading token from Player Prefs");
    SetConfigServerURL(Prefs::GetString(kConfigUrlPrefs));
    m_bLoggedInConfirmed = true;
    m_loginSuccessful = true;
}

engine::StepSequence CapturedDataInput::SendOffGameConfigURL_NewJsonSchema(
    std::string configAddress) {
    co_await FetchConfig(std::move(configAddress), nullptr);
}

engine::StepSequence CapturedDataInput::FetchConfig(std::string configAddress,
                                                    std::shared_ptr<Request> own) {
    Log::Info("m_dynamiURLRetriever URL : " + Redacted(configAddress));
    Request request = Get(configAddress);
    m_dynamiURLRetriever = request;
    // The slot can be overwritten by a later fetch, so a caller that needs this very request gets
    // its own handle, already before the wait. Callers that read the slot pass null.
    if (own) *own = request;
    // No member is used after this wait, so no reference to the component has to be held and
    // tested here.
    co_await engine::WaitUntilDone(request);
}

void CapturedDataInput::GetTokenAndDynamicURL_NewJsonSchema() {
    // A pending or failed request, a reply that is not JSON and one without a code all return
    // early and leave the success flag and tokens as they were.
    if (!Succeeded(m_dynamiURLRetriever)) return;
    Log::Info("Dynamic URL login is successful...");
    const auto reply = engine::ParseJson(m_dynamiURLRetriever->text());
    if (!reply) return;
    const engine::Json* code = engine::JsonFind(*reply, "code");
    if (!code) return;

    // The code is compared as text and by substring, so "200" and "200 OK" both pass.
    m_dynamicLoginSuccessful = Contains(engine::JsonText(*code), "200");
    if (!m_dynamicLoginSuccessful) {
        if (LoginPanel) LoginPanel->SetActive(false);
        if (SignUpPanel) SignUpPanel->SetActive(false);
        Log::Info("Dynamic URL login is unsuccessful...");
        return;
    }
    if (const engine::Json* data = engine::JsonFind(*reply, "data")) {
        // Each field is optional: a missing token or service address keeps the earlier value. The
        // two tokens are set together and stay equal.
        if (auto token = engine::JsonGetString(*data, "token")) {
            m_sGameLoginToken = *token;
            m_sGameDynamicToken = *token;
        }
        if (auto service = engine::JsonGetString(*data, "serviceURL")) m_sDynamicURL = *service;
    }
}

std::map<std::string, std::string> CapturedDataInput::ParseQueryString(std::string_view address) {
    std::map<std::string, std::string> pairs;
    // The last of a repeated key wins.
    for (auto& [key, value] : engine::ParseQueryString(address)) pairs[key] = std::move(value);
    return pairs;
}

// The config address and the login and registration requests are not touched here, nor is anything
// in the stored preferences.
void CapturedDataInput::unLoadAllContent() {
    m_sGameLoginToken.clear();
    m_sGameDynamicToken.clear();
    m_sReadProgressURL.clear();
    m_sSaveProgressURL.clear();
    m_sNotebookHeader.clear();
    m_iServerLevelNum = 0;
    // Only this object's handle is dropped; a FetchConfig still waiting holds its own copy of the
    // request.
    m_dynamiURLRetriever.reset();
    m_ProcessDataPostRetriever.reset();
    m_ProcessDataGetRetriever.reset();
    m_ProcessNotebookDataGetRetriever.reset();
    m_LevelDataPostRetriever.reset();
    m_LevelDataGetRetriever.reset();
    m_EventLevelStartEndDataPostRetriever.reset();
    m_EventPHQADataPostRetriever.reset();
    m_sLoadURLReturn.reset();
    m_sSaveURLReturn.reset();
    m_bFoundLevelNumber = false;
    m_bLoggedInConfirmed = false;
    m_dynamicLoginSuccessful = false;
    m_loginSuccessful = false;
}

void CapturedDataInput::OpenTAVIK2Store() {
    engine::Platform::OpenUrl(settings.storePageAddress);
}
