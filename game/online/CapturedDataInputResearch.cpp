// The research platform: the custom token of a research participant, the
// sign-in at the hosted authentication service that turns it into an ID
// token, and the two uploads (level end, questionnaire result) with the
// participant-status check before the questionnaire. Failures are shown in
// a dialog and never queued: the matching user events carry the data to the
// product's own service independently.

#include <algorithm>

#include "engine/clock/WallClock.h"
#include "engine/core/Log.h"
#include "engine/json/JsonWriter.h"
#include "engine/net/Http.h"
#include "engine/net/UrlEscape.h"
#include "game/online/CapturedDataInput.h"
#include "game/online/CapturedDataInputDetail.h"
#include "game/screens/DialogManager.h"

using engine::Log;
using namespace captured_data_input;

namespace {

constexpr const char* kCustomTokenFailed =
    "VIDIVe get custom token failed. Your data will not be saved to VIDIVe";
// Ends in " : " because the request's error text is appended before it is shown.
constexpr const char* kSignInFailed =
    "VIDIVe firebase failed. Your data will not be saved to VIDIVe : ";
constexpr const char* kParseFailed =
    "VIDIVe parse access token failed. Your data will not be saved to VIDIVe";
// The query is part of the path that ResearchAddress puts into the address. Its version is a
// literal here, while Source() takes APP_VERSION, so changing one leaves the other as it was.
constexpr const char* kParticipantStatusPath =
    "AccountApi/participantStatus?appName=TAVIK&appVersion=1.5&vendorName=OVRI";

// The configured address is a template: with a setting of "base/{0}", the path "BitApi/bitData"
// gives "base/BitApi/bitData". A path may bring its own query, as the participant status does, so
// text after the placeholder would land behind that query.
std::string ResearchAddress(std::string_view path) {
    return ReplaceAll(CapturedDataInput::settings.vidiveAPI, "{0}", path);
}

std::string Bearer(const std::string& token) {
    return "Bearer " + token;
}

void ShowError(std::string_view message, std::string_view button = "Close") {
    DialogManager::Show("Error", message, button);
}

// The platform wants local time with seven fraction digits and the offset.
std::string LocalTimestamp() {
    return engine::WallClock::LocalNow().Format("yyyy-MM-ddTHH:mm:ss.fffffffK");
}

CompleteLevelDataSource Source() {
    return CompleteLevelDataSource{"TAVIK", CapturedDataInput::APP_VERSION, "OVRI"};
}

engine::HttpRequestData WithJsonHeaders(engine::HttpRequestData data) {
    data.WithHeader("Content-Type", "application/json").WithHeader("Accept", "application/json");
    return data;
}

}  // namespace

// Gives the id ready to be appended to a path, or nothing when it is empty or holds a control
// character. GetVidiveCustomToken then ends without sending a request.
std::optional<std::string> CapturedDataInput::ResearchIdPathSegment(std::string_view researchId) {
    // Any id the platform hands out is taken; escaped as one path segment,
    // none of its characters can change the request.
    const bool usable =
        !researchId.empty() && std::none_of(researchId.begin(), researchId.end(), [](char c) {
            // Where char is signed, a UTF-8 byte such as 0xC3 would read as -61 and count as a
            // control character. As unsigned it is 195 and passes.
            const auto byte = static_cast<unsigned char>(c);
            return byte < 0x20 || byte == 0x7f;
        });
    if (!usable) {
        Log::Error(
            "<VIDIVE_Error>: the research id is empty or holds control characters; no "
            "custom token requested");
        return std::nullopt;
    }
    // "." and ".." stay inside their segment too.
    return engine::EscapeUrlPathSegment(researchId);
}

// A step sequence hands back no value, so the finished request is returned through the shared
// holder, which the caller reads after awaiting. Nothing of the client is touched after the wait,
// but each caller has to test its own reference before going on.
engine::StepSequence CapturedDataInput::SignIn(std::shared_ptr<Request> own) {
    const std::string address = settings.authServiceBaseAddress +
                                "/v1/accounts:signInWithCustomToken?key=" +
                                engine::EscapeUrlValue(settings.AUTH_SERVICE_API_KEY);
    Request request = engine::Http::Send(engine::HttpRequestData::PostForm(
        address, {{"token", vidiveCustomToken}, {"returnSecureToken", "1"}}));
    *own = request;
    co_await engine::WaitUntilDone(request);
}

// Fetches the custom token with the API key, stores it for later uploads, then signs in with it
// once so that a token the service turns down is reported now and not at the first upload.
engine::StepSequence CapturedDataInput::GetVidiveCustomToken() {
    engine::Ref<CapturedDataInput> self(this);
    const auto segment = ResearchIdPathSegment(vidiveUsername);
    if (!segment) {
        vidiveCustomToken.clear();
        ShowError(kCustomTokenFailed);
        co_return;
    }
    engine::HttpRequestData data =
        engine::HttpRequestData::Get(ResearchAddress("AccountApi/authToken/" + *segment));
    data.WithHeader("Authorization", Bearer(settings.VIDIVE_API_KEY));
    Request request = engine::Http::Send(std::move(data));
    co_await engine::WaitUntilDone(request);
    // The client may have been destroyed during the wait; from here on members are used, so the
    // sequence has to stop.
    if (!self) co_return;

    // An error page is no token: keeping it would only fail the next sign-in.
    if (!Succeeded(request) || request->text().empty() ||
        !ReplyIsText(request, "<VIDIVE_Error>: custom token:")) {
        // Drops a token left from an earlier call too, so that SignIn cannot go on using it for
        // the uploads.
        vidiveCustomToken.clear();
        if (FailedRequest(request)) {
            Log::Warning("<VIDIVE_Error>: custom token request failed: " + ErrorText(request));
        }
        ShowError(kCustomTokenFailed);
        co_return;
    }
    vidiveCustomToken = request->text();

    // A trial run: the reply is not read, because GetVidiveAccessTokenCoroutine signs in again for
    // each upload and takes the ID token from that reply. A failure here shows the dialog but
    // leaves the custom token stored.
    auto signIn = std::make_shared<Request>();
    co_await SignIn(signIn);
    if (!self) co_return;
    if (FailedRequest(*signIn)) {
        Log::Warning("Login failed: " + ErrorText(*signIn));
        ShowError(kSignInFailed + ErrorText(*signIn));
    }
}

// Only builds the record and starts the sequence; the result is reported later by a log line or a
// dialog. The false sends the record down the level-end branch after the sign-in.
void CapturedDataInput::SaveLevelEndEventsToVidive(int level) {
    auto record = std::make_shared<CompleteLevelData>();
    record->eventName = "Complete Level";
    record->eventDate = LocalTimestamp();
    record->modName = "Level " + std::to_string(level);
    record->source = Source();
    StartSequence(GetVidiveAccessTokenCoroutine(std::move(record), false));
}

void CapturedDataInput::SavePHQAToVidive(int level, std::vector<Question> questions) {
    auto record = std::make_shared<PHQAResponse>();
    record->source = Source();
    record->surveyType = {"MORCHAT"};
    record->surveyState = "Completed";
    record->surveyStartDate = LocalTimestamp();
    record->surveyFinishDate = LocalTimestamp();
    record->userId = vidiveUsername;
    // A provisional value: SavePHQAToVidiveCoroutine overwrites it with the id from the
    // participant status before the record is written as JSON.
    record->trialId = "Trial1";
    PHQAResponseData data;
    data.instanceId = level;
    data.type = "PHQA Data";
    data.modules.push_back(
        PHQARespnseModule{"Level " + std::to_string(level), std::move(questions)});
    record->questionnaireResponse.push_back(std::move(data));
    StartSequence(GetVidiveAccessTokenCoroutine(std::move(record), true));
}

// The common first half of both uploads: sign in, take the ID token out of the reply, then start
// the upload that isPHQA selects. The record is shared, so it outlives the method that built it.
engine::StepSequence CapturedDataInput::GetVidiveAccessTokenCoroutine(
    std::shared_ptr<IDataResponse> record, bool isPHQA) {
    engine::Ref<CapturedDataInput> self(this);
    auto signIn = std::make_shared<Request>();
    co_await SignIn(signIn);
    if (!self) co_return;
    const Request request = *signIn;
    if (FailedRequest(request)) {
        Log::Warning("Login failed: " + ErrorText(request));
        ShowError(kSignInFailed + ErrorText(request));
        // Released after the last use of its error text, which both lines above still need.
        request->Release();
        co_return;
    }

    MorvaAccessTokenResponse reply;
    // The tokens are copied into the local reply first, because the request is released right
    // after and its text must not be read again.
    const ReplyShape shape = game::ReadAccessTokenResponse(request->text(), reply);
    // The reply carries tokens: it is freed now and never logged.
    request->Release();
    if (shape == ReplyShape::Empty) {
        ShowError(kParseFailed, "");
        co_return;
    }
    // Ends with a log line only, whereas the empty reply above opens a dialog, one with an empty
    // button caption.
    if (shape == ReplyShape::NotJson) {
        Log::Error("<VIDIVE_Error>: the sign-in reply is not JSON");
        co_return;
    }

    if (isPHQA) {
        // The cast yields null when the record is of another type; then nothing is sent, and the
        // return below keeps it out of the level-end branch.
        auto questionnaire = std::dynamic_pointer_cast<PHQAResponse>(record);
        if (questionnaire) {
            StartSequence(SavePHQAToVidiveCoroutine(std::move(questionnaire), reply.idToken));
        }
        co_return;
    }
    // The member name is changed in the finished text: {"eventName":"Complete Level"} becomes
    // {"event":"Complete Level"}. The replacement does not tell names from values, so no value in
    // the record may contain "eventName"; the ones set in SaveLevelEndEventsToVidive do not.
    const std::string text = ReplaceAll(engine::WriteJson(record->ToJson()), "eventName", "event");
    StartSequence(SaveLevelEndEventsToVidiveCoroutine(text, reply.idToken));
}

// Both strings are taken by value because the sequence runs on after the caller's locals are gone.
// No reference to the client is needed, as nothing of it is used after the wait.
engine::StepSequence CapturedDataInput::SaveLevelEndEventsToVidiveCoroutine(std::string recordText,
                                                                            std::string idToken) {
    engine::HttpRequestData data = WithJsonHeaders(engine::HttpRequestData::Post(
        ResearchAddress("BitApi/bitData"), recordText, "application/json"));
    data.WithHeader("X-Authorization-Firebase", Bearer(idToken));
    Request request = engine::Http::Send(std::move(data));
    co_await engine::WaitUntilDone(request);
    if (Succeeded(request)) {
        Log::Info("Saved Level End Events To VIDIVe");
    } else {
        ShowError("Saving level end data to VIDIVe Failed");
    }
}

// Two requests in a fixed order: the participant status, asked with the ID token, supplies the
// trial id, and only then is the questionnaire posted. Any failure on the way ends the sequence
// with the answers unsent.
engine::StepSequence CapturedDataInput::SavePHQAToVidiveCoroutine(
    std::shared_ptr<PHQAResponse> record, std::string idToken) {
    engine::HttpRequestData status =
        WithJsonHeaders(engine::HttpRequestData::Get(ResearchAddress(kParticipantStatusPath)));
    status.WithHeader("X-Authorization-Firebase", Bearer(idToken));
    Request statusRequest = engine::Http::Send(std::move(status));
    co_await engine::WaitUntilDone(statusRequest);
    if (!Succeeded(statusRequest)) {
        ShowError("Getting trial ID Failed");
        co_return;
    }
    MorvaTrialStatusResponse trials;
    const ReplyShape shape = game::ReadTrialStatusResponse(statusRequest->text(), trials);
    if (shape != ReplyShape::Record) {
        Log::Error("<VIDIVE_Error>: the participant status reply is empty or not JSON");
        co_return;
    }
    // Takes the first entry that is present and has an id: for a null entry, one with an empty id
    // and one with "T2", the result is "T2". Entries after it are ignored.
    const auto pair = std::find_if(
        trials.trialStatusPairs.begin(), trials.trialStatusPairs.end(),
        [](const std::optional<TrialStatusPair>& p) { return p && !p->trialId.empty(); });
    if (pair == trials.trialStatusPairs.end()) {
        ShowError(
            "Sorry, your VIDIVe trial status shows that you shouldn't access to TAVIK app yet, "
            "please contact the VIDIVe team.");
        co_return;
    }
    // Has to happen before ToJson below, or the upload would carry the provisional id.
    record->trialId = (*pair)->trialId;

    engine::HttpRequestData upload = WithJsonHeaders(
        engine::HttpRequestData::Post(ResearchAddress("SurveyApi/result"),
                                      engine::WriteJson(record->ToJson()), "application/json"));
    // This upload is authorised with the API key, not with the ID token used for the status
    // request above and for the level-end upload.
    upload.WithHeader("Authorization", Bearer(settings.VIDIVE_API_KEY));
    Request request = engine::Http::Send(std::move(upload));
    co_await engine::WaitUntilDone(request);
    if (Succeeded(request)) {
        Log::Info("Saved PHQA data To VIDIVe");
    } else {
        ShowError("Saving PHQA data to VIDIVe Failed");
    }
}
