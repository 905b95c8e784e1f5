#pragma once
// The one client of the product's servers: the product web service (login,
// registration), the config address that yields the login token and the
// per-user service address, and the per-user service itself (avatar,
// progress and notebook, user events). It lives on the persistent object
// "CapturedDataInputHolder" for a whole level run; other components find it
// by that name.
//
// Every request is a step sequence: it builds the address and the body,
// puts the request into its slot, waits until the request is done and reads
// the result. Per-user addresses are m_sDynamicURL + path + "?sid=" + token;
// GETs use m_sGameLoginToken, POSTs and re-sends m_sGameDynamicToken.
// Bodies that cannot be posted go to the failed-requests file in the data
// folder and are sent again by the next re-send pass.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StepSequence.h"
#include "engine/json/JsonReader.h"
#include "engine/net/HttpRequest.h"
#include "game/online/ResearchRecords.h"

class CapturedDataInput : public engine::Component {
public:
    using Request = std::shared_ptr<engine::HttpRequest>;
    using LoginCompletion = std::function<void(bool success, const std::string& message)>;

    // Values fixed for an installation; none of them is ever written to the
    // log. Addresses and keys default to empty. When the client wakes it
    // takes each one that the stored settings hold, under these keys:
    //   "online.productWebServiceBaseAddress"  productWebServiceBaseAddress
    //   "online.testServerBaseAddress"         testServerBaseAddress
    //   "online.contentDeliveryBaseAddress"    contentDeliveryBaseAddress
    //   "online.storePageAddress"              storePageAddress
    //   "online.researchPlatformBaseAddress"   vidiveAPI (the base address;
    //                                          "/VIDIVE_Platform/v1/{0}" is added)
    //   "online.researchPlatformApiKey"        VIDIVE_API_KEY
    //   "online.authServiceBaseAddress"        authServiceBaseAddress
    //   "online.authServiceApiKey"             AUTH_SERVICE_API_KEY
    // A key that is absent leaves the value as it is.
    struct Settings {
        // Scheme and host of the product's own site.
        std::string productWebServiceBaseAddress;
        // The login completion replaces the first by the second in the config address.
        std::string testServerBaseAddress;
        std::string contentDeliveryBaseAddress;
        // The store page of the product's second app.
        std::string storePageAddress;
        // The research platform's address template: "{0}" takes the endpoint path.
        std::string vidiveAPI;
        std::string VIDIVE_API_KEY;
        // Scheme and host of the hosted authentication service.
        std::string authServiceBaseAddress;
        std::string AUTH_SERVICE_API_KEY;
    };
    static inline Settings settings;
    // Takes the settings that the stored settings hold (see Settings).
    static void LoadSettings();
    static inline std::string APP_VERSION = "1.5";

    // ---- login state ----
    static inline engine::Ref<CapturedDataInput> instanceRef;
    std::string m_sGameConfigServerURL;
    std::string m_sDynamicURL;
    std::string m_sGameLoginToken;
    std::string m_sGameDynamicToken;
    std::string m_username;
    std::string platform_type;
    std::string failedFileName = "/failedRequests.txt";
    // The TokenHolderLegacy component on "TokenHolder".
    engine::Ref<engine::Component> instanceTHL;
    engine::Ref<engine::GameObject> LoginPanel;
    engine::Ref<engine::GameObject> SignUpPanel;
    bool m_bLoggedInConfirmed = false;
    bool m_loginSuccessful = false;
    bool m_dynamicLoginSuccessful = false;
    bool m_bFoundLevelNumber = false;
    std::string m_sNotebookHeader;
    std::string m_sReadProgressURL;
    std::string m_sSaveProgressURL;
    int m_iServerLevelNum = 0;
    bool bLevelNumberLoaded = false;
    bool bUploadFileComplete = false;
    bool bWaitingForSeconds = false;
    bool bOfflineFinishLevelSave = false;
    // Retry state of the start-up sync.
    int attemps = 0;
    bool bDynamicURL_ATTEMPTING = false;
    bool bNoDynamicURL_AFTERATTEMPTS = false;
    bool bGotDynamicURL_RESPONSE_NULL = false;
    // Research participant marker and tokens.
    bool isVidiveUser = false;
    std::string vidiveUsername;
    std::string vidiveCustomToken;
    std::string vidiveAccessToken;
    std::string vidiveRefreshToken;

    // ---- request slots: the request last started by each operation ----
    Request m_ProcessLoginAPIDrupal;
    Request m_ProcessRegistrationAPIDrupal;
    Request m_dynamiURLRetriever;
    Request m_LevelDataGetRetriever;
    Request m_LevelDataPostRetriever;
    Request m_ProcessDataGetRetriever;
    Request m_ProcessNotebookDataGetRetriever;
    Request m_sLoadURLReturn;
    Request m_sSaveURLReturn;
    Request m_txtDataSender;
    Request m_ProcessDataPostRetriever;
    Request m_EventLevelStartEndDataPostRetriever;
    Request m_EventPHQADataPostRetriever;

    // ---- login, registration, config address ----
    engine::StepSequence LoginProcess_NewJsonSchema(std::string username, std::string password,
                                                    LoginCompletion completion = {});
    engine::StepSequence RegisterProcess_NewJsonSchema(std::string registrationJson);
    void GetTokenAfterLoginDrupalAPI_NewJsonSchema();
    engine::StepSequence SendOffGameConfigURL_NewJsonSchema(std::string configAddress);
    void GetTokenAndDynamicURL_NewJsonSchema();
    static std::map<std::string, std::string> ParseQueryString(std::string_view address);
    void unLoadAllContent();
    void OpenTAVIK2Store();

    // ---- player data ----
    engine::StepSequence ReadUserLevelDataFromServer_NewJsonSchema(int level, bool offline);
    engine::StepSequence ReadUserProgressDataFromServer_NewJsonSchema(bool offline);
    engine::StepSequence ReadUserProgressNoteBookDataFromServer_NewJsonSchema(int level,
                                                                              bool offline);
    engine::StepSequence loadSavePointFromServer_NewJsonSchema(bool offline);
    std::string GetUserProcessGetURL_NewJsonSchema(int level) const;
    static void GetJSONFromArray(std::vector<std::string>& block, const engine::Json& userResponse,
                                 int index);
    engine::StepSequence SaveUserLevelToServer_NewJsonSchema();
    std::string GetUserLevePostURL_NewJsonSchema() const;
    std::string GetUserLevelData() const;

    // ---- progress and notebook save ----
    void SaveToServer(bool saveCurrentNotebookLevel, bool logSave, std::string savePoint,
                      bool sendNotebookData);
    engine::StepSequence SaveOnServerOrLocal(int level, std::string feedback, std::string savePoint,
                                             bool newNotebookPage);
    std::string savePointURL_NewJsonSchema(int level, const std::string& feedback,
                                           const std::string& savePoint, bool newNotebookPage,
                                           bool send);
    std::string FullNotebookString(int level);
    std::string NoteBookDataBlocksToPost(int level);
    void WriteData(const std::vector<std::string>& block);
    static std::string AddCorrectNumberOfClosingBrackes(std::string text);
    static std::string RemoveDoubleCommas(std::string text);
    engine::StepSequence Wait(float seconds);

    // ---- failed-requests file ----
    void AppendFailedRequest(const std::string& body);
    engine::StepSequence startFileUpload();
    engine::StepSequence subConnect3(std::string body);

    // ---- user events ----
    std::string GetUserLevelStartEndEventPostURL_NewJsonSchema(int type, int level) const;
    std::string GetUserLevelSavePointEventPostURL_NewJsonSchema(int type, int level,
                                                                const std::string& savePoint) const;
    std::string GetUserPHQAEventPostURL_NewJsonSchema(int type, int level, int _Q1A, int _Q2A,
                                                      int _Q3A, int _Q4A, int _Q5A, int _Q6A,
                                                      int _Q7A, int _Q8A, int _Q9A) const;
    engine::StepSequence SaveLevelStartEndEventToServer_NewJsonSchema(int type, int level);
    engine::StepSequence SavePointEventToServer_NewJsonSchema(int type, int level,
                                                              std::string savePoint);
    engine::StepSequence SaveUserPHQAEventToServer_NewJsonSchema(int type, int level, int _Q1A,
                                                                 int _Q2A, int _Q3A, int _Q4A,
                                                                 int _Q5A, int _Q6A, int _Q7A,
                                                                 int _Q8A, int _Q9A);

    // ---- research platform ----
    // The research participant's custom token, then a sign-in that proves it works.
    engine::StepSequence GetVidiveCustomToken();
    void SaveLevelEndEventsToVidive(int level);
    void SavePHQAToVidive(int level, std::vector<Question> questions);
    engine::StepSequence GetVidiveAccessTokenCoroutine(std::shared_ptr<IDataResponse> record,
                                                       bool isPHQA);
    engine::StepSequence SaveLevelEndEventsToVidiveCoroutine(std::string recordText,
                                                             std::string idToken);
    engine::StepSequence SavePHQAToVidiveCoroutine(std::shared_ptr<PHQAResponse> record,
                                                   std::string idToken);
    // The research id escaped as one path segment, or none (logged) when it
    // is empty or holds control characters.
    static std::optional<std::string> ResearchIdPathSegment(std::string_view researchId);

    // What the last notebook read learnt of the service's notebook. Like the
    // notebook text in Global it outlives a run; unlike it, it tells a read
    // that found no notebook from one that could not read it, so that a save
    // never replaces the service's notebook with blocks that were never read.
    enum class NotebookRead { NotRun, Found, FoundNone, Failed };
    static inline NotebookRead lastNotebookRead = NotebookRead::NotRun;

    // ---- notebook pages are never lost ----
    // A level-end save (SaveOnServerOrLocal with the new-page flag) sends the
    // notebook of every level so far, so it needs the earlier levels' blocks.
    // They come from the last notebook read; when that read could not reach
    // the service (or, offline, the stored progress record carries no
    // notebook, as after every mid-level save) they come from the stored
    // copy of the last notebook read or saved (kNotebookPrefs).
    //
    // When neither knows them, the save goes without "NoteBook", so that the
    // service's earlier pages are never replaced with empty blocks, and the
    // page's own blocks are kept pending in the stored settings
    // (kPendingNotebookPagePrefs; pages of several levels add up). The next
    // notebook read that reaches the service merges the pending blocks into
    // Global's notebook and sends it, levels 1 to the last pending page, in
    // a progress record that keeps the service's level, save point and
    // scores (posted, or queued when it cannot be). A later level-end save
    // whose notebook covers the pending page sends it as well. Either way the
    // pending page is dropped once a record carrying it is stored.
    //
    // Callers do nothing special: a notebook page saves with
    // SaveOnServerOrLocal(level, scores, "levelEnd", true) as always, and may
    // show the player's page from Global at once.
    static bool HasPendingNotebookPage();

    // One progress save (SaveOnServerOrLocal), from its start until its
    // record has been posted or kept in the failed-requests file, or its
    // sequence was stopped. While it runs online its record already waits in
    // that file, so a teardown that cannot wait for it loses nothing; one
    // that can, waits on `lastSave` (with a bound of its own).
    struct SaveCompletion {
        bool done = false;
    };
    // The save started last; none before the first.
    std::shared_ptr<const SaveCompletion> lastSave;

    // The name of the file that a re-send pass works from while it runs.
    static constexpr const char* kFailedFileWorkName = "/failedRequests.sending.txt";
    // Queued requests that the service turned down for good, kept for a look.
    static constexpr const char* kFailedFileRejectedName = "/failedRequests.rejected.txt";
    // Whether a re-send pass has lines to send: the failed-requests file, or
    // the work file that a stopped pass or a killed process left.
    bool HasFailedRequests() const;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::StepSequence SignIn(std::shared_ptr<Request> own);
    engine::StepSequence FetchConfig(std::string configAddress, std::shared_ptr<Request> own);
    void ApplyResearchMarker(const std::string& replyText);
    void SetConfigServerURL(const std::string& address);
    engine::StepSequence SendEventBody(std::string body, bool testNetwork, std::string fileTag,
                                       std::string dumpTag);
    enum class Resend;
    engine::StepSequence SendQueuedLine(std::string body, std::shared_ptr<Resend> result);
    bool ShouldIncludeNotebook(bool newNotebookPage) const;
    void ApplyProgress(const std::string& text);
    void ApplySavePoint(const std::string& text);
    void ApplyNotebook(const std::string& text, int level, bool fromStoredCopy);
    engine::StepSequence ReadNotebook(int level, bool offline, bool sendPendingPage);
    engine::StepSequence SendMergedNotebook(std::string serviceRecord);
    engine::StepSequence PostProgressRecord(std::string body, std::string fileName,
                                            std::shared_ptr<bool> arrived = nullptr);
    void ApplyLook(const std::string& text);
};
