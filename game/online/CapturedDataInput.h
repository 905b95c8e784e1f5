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
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StepSequence.h"
#include "engine/json/JsonReader.h"
#include "engine/net/HttpRequest.h"

class CapturedDataInput : public engine::Component {
public:
    using Request = std::shared_ptr<engine::HttpRequest>;
    using LoginCompletion = std::function<void(bool success, const std::string& message)>;

    // Values fixed for a build; none of them is ever written to the log.
    // Addresses and keys default to empty: a build supplies them.
    struct Settings {
        // Scheme and host of the product's own site.
        std::string productWebServiceBaseAddress;
        // The login completion replaces the first by the second in the config address.
        std::string testServerBaseAddress;
        std::string contentDeliveryBaseAddress;
        // The store page of the product's second app.
        std::string storePageAddress;
        std::string vidiveAPI;
        std::string VIDIVE_API_KEY;
        std::string AUTH_SERVICE_API_KEY;
    };
    static inline Settings settings;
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
    void SaveToServer(bool first, bool logSave, std::string savePoint, bool newNotebookPage);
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

    // What the last notebook read learnt of the service's notebook. Like the
    // notebook text in Global it outlives a run; unlike it, it tells a read
    // that found no notebook from one that could not read it, so that a save
    // never replaces the service's notebook with blocks that were never read.
    enum class NotebookRead { NotRun, Found, FoundNone, Failed };
    static inline NotebookRead lastNotebookRead = NotebookRead::NotRun;

    // The name of the file that a re-send pass works from while it runs.
    static constexpr const char* kFailedFileWorkName = "/failedRequests.sending.txt";

protected:
    void Awake() override;
    void Start() override;

private:
    engine::StepSequence FetchConfig(std::string configAddress, std::shared_ptr<Request> own);
    void ApplyResearchMarker(const std::string& replyText);
    void SetConfigServerURL(const std::string& address);
    engine::StepSequence SendEventBody(std::string body, bool testNetwork, std::string fileTag,
                                       std::string dumpTag);
    engine::StepSequence SendQueuedLine(std::string body, std::shared_ptr<bool> sent);
    bool ShouldIncludeNotebook(bool newNotebookPage) const;
    void ApplyProgress(const std::string& text);
    void ApplySavePoint(const std::string& text);
    void ApplyNotebook(const std::string& text, int level, bool fromStoredCopy);
    void ApplyLook(const std::string& text);
};
