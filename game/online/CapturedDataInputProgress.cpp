// The progress record: level, save point, questionnaire scores and, at the
// end of a level, the notebook of every level up to the current one. A save
// always leaves the record as the stored copy that an offline start reads,
// and queues it when it cannot be posted.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonText.h"
#include "engine/json/JsonWriter.h"
#include "game/online/CapturedDataInput.h"
#include "game/online/CapturedDataInputDetail.h"
#include "game/state/Global.h"
#include "game/online/StoredSettingKeys.h"

using engine::Log;
using engine::Prefs;
using namespace captured_data_input;

namespace {

constexpr const char* kFileLineTag = "<FAILED STRING IN FILE>";

std::string WithoutDoubleQuotes(std::string text) {
    std::erase(text, '"');
    return text;
}

bool IsLeftOut(const std::string& entry) {
    return entry.empty() || entry == " ";
}

// Marks a save as running for the saving icon; the first save to end clears
// it, also one whose sequence is stopped midway.
struct SavingIcon {
    SavingIcon() { Global::toggleGUI = true; }
    ~SavingIcon() { Global::toggleGUI = false; }
    SavingIcon(const SavingIcon&) = delete;
    SavingIcon& operator=(const SavingIcon&) = delete;
};

void StoreAndQueue(const std::string& fileName, const std::string& body, bool asWarning) {
    Prefs::SetString(kUserResponsePrefs, body);
    AppendFailedRequestTo(fileName, body);
    LogFailedFileLines(fileName, kFileLineTag, asWarning);
}

int LevelOfBlock(int block) {
    for (int level = 1; level <= 7; ++level) {
        const auto& blocks = NotebookBlocksOfLevel(level);
        if (std::find(blocks.begin(), blocks.end(), block) != blocks.end()) return level;
    }
    return 0;
}

engine::Json PendingBlocks() {
    auto pending = engine::ParseJson(Prefs::GetString(kPendingNotebookPagePrefs));
    return pending && pending->is_object() ? *pending : engine::Json::object();
}

// The "NoteBook" member text as the array alone.
std::string NotebookArray(const std::string& member) {
    const std::size_t bracket = member.find('[');
    return bracket == std::string::npos ? std::string("[]") : member.substr(bracket);
}

}  // namespace

namespace captured_data_input {

const std::vector<int>& NotebookBlocksOfLevel(int level) {
    static const std::array<std::vector<int>, 8> kBlocks{{
        {},
        {0, 1},
        {2, 3},
        {4, 5, 6},
        {7, 8, 9},
        {10, 11},
        {12, 13, 14},
        {15},
    }};
    return kBlocks[static_cast<std::size_t>((level >= 1 && level <= 7) ? level : 0)];
}

void KeepNotebookPagePending(int level) {
    engine::Json pending = PendingBlocks();
    for (int block : NotebookBlocksOfLevel(level)) {
        pending[std::to_string(block)] = Global::NotebookBlock(block);
    }
    Prefs::SetString(kPendingNotebookPagePrefs, pending.dump());
}

void ApplyPendingNotebookBlocks() {
    const engine::Json pending = PendingBlocks();
    for (const auto& [key, entries] : pending.items()) {
        const int block = std::atoi(key.c_str());
        if (block < 0 || block >= Global::kNotebookBlockCount || !entries.is_array()) continue;
        std::vector<std::string>& target = Global::NotebookBlock(block);
        for (std::size_t i = 0; i < target.size() && i < entries.size(); ++i) {
            if (entries[i].is_string()) target[i] = entries[i].get<std::string>();
        }
    }
}

int LastPendingNotebookLevel() {
    int last = 0;
    const engine::Json pending = PendingBlocks();
    for (const auto& item : pending.items()) {
        last = std::max(last, LevelOfBlock(std::atoi(item.key().c_str())));
    }
    return last;
}

void DropPendingNotebookPage() {
    Prefs::DeleteKey(kPendingNotebookPagePrefs);
}

}  // namespace captured_data_input

bool CapturedDataInput::HasPendingNotebookPage() {
    return LastPendingNotebookLevel() > 0;
}

void CapturedDataInput::SaveToServer(bool /*saveCurrentNotebookLevel*/, bool logSave,
                                     std::string savePoint, bool sendNotebookData) {
    Log::Info("trigger save point saving.");
    const auto& s = Global::userFeedBackScore;
    const std::string feedback = "[" + std::to_string(s[0]) + ", " + std::to_string(s[1]) + ", " +
                                 std::to_string(s[2]) + "]";
    if (logSave) {
        StartSequence(
            SavePointEventToServer_NewJsonSchema(5, Global::CurrentLevelNumber(), savePoint));
    }
    StartSequence(
        SaveOnServerOrLocal(Global::CurrentLevelNumber(), feedback, savePoint, sendNotebookData));
}

bool CapturedDataInput::ShouldIncludeNotebook(bool newNotebookPage) const {
    // Blocks of earlier levels that could not be read are never sent in
    // place of the service's notebook.
    if (newNotebookPage) return true;
    return lastNotebookRead == NotebookRead::FoundNone && Global::lastLevelNoteBookData.empty();
}

std::string CapturedDataInput::savePointURL_NewJsonSchema(int level,
                                                          const std::string& /*feedback*/,
                                                          const std::string& savePoint,
                                                          bool newNotebookPage, bool /*send*/) {
    const auto& s = Global::userFeedBackScore;
    std::string text = "{\"UserResponse\":{\"LevelNumber\":" + std::to_string(level) +
                       ",\"SavePoint\":" + engine::QuoteJsonString(savePoint) +
                       ", \"FeedBackScore\":[" + std::to_string(s[0]) + ", " +
                       std::to_string(s[1]) + ", " + std::to_string(s[2]) + "]";
    const bool earlierBlocksUnknown = level > 1 && lastNotebookRead == NotebookRead::Failed;
    if (ShouldIncludeNotebook(newNotebookPage) && !earlierBlocksUnknown) {
        const std::string notebook = FullNotebookString(level);
        text += ", " + notebook;
        // Every caller stores the record it builds, so the notebook it
        // carries is the one an offline start reads next.
        Prefs::SetString(kNotebookPrefs, NotebookArray(notebook));
        if (level >= LastPendingNotebookLevel()) DropPendingNotebookPage();
    } else if (newNotebookPage) {
        Log::Warning("<NOTEBOOK> the earlier notebook is unknown; the page waits to be sent whole");
        KeepNotebookPagePending(level);
    }
    text = RemoveDoubleCommas(AddCorrectNumberOfClosingBrackes(std::move(text)));
    if (!engine::ParseJson(text)) Log::Error("JSON parsing error!!!:" + Loggable(text));
    Log::Info("processDataString: " + Loggable(text));
    return text;
}

std::string CapturedDataInput::FullNotebookString(int level) {
    if (level < 1) return "\"NoteBook\":[]";
    std::string text;
    for (int l = 1; l <= level && l <= 7; ++l) {
        if (l > 1) text += ",";
        text += NoteBookDataBlocksToPost(l);
    }
    return text + "]";
}

std::string CapturedDataInput::NoteBookDataBlocksToPost(int level) {
    m_sNotebookHeader = level == 1 ? "\"NoteBook\":[" : "";
    bool firstBlock = true;
    for (int block : NotebookBlocksOfLevel(level)) {
        if (!firstBlock) m_sNotebookHeader += ",";
        firstBlock = false;
        m_sNotebookHeader +=
            "{\"Question\": " +
            engine::QuoteJsonString(Global::questionName[static_cast<std::size_t>(block)]) +
            ",\"Answer\": [";
        const std::size_t answersStart = m_sNotebookHeader.size();
        WriteData(Global::NotebookBlock(block));
        if (m_sNotebookHeader.size() == answersStart) {
            m_sNotebookHeader += "\"\"";
        } else if (m_sNotebookHeader[answersStart] == ',') {
            // The first entry was left out: drop its separator, keep the blank.
            m_sNotebookHeader.erase(answersStart, 1);
        }
        m_sNotebookHeader += "]}";
    }
    return m_sNotebookHeader;
}

void CapturedDataInput::WriteData(const std::vector<std::string>& block) {
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (IsLeftOut(block[i])) continue;
        if (i != 0) m_sNotebookHeader += ", ";
        m_sNotebookHeader += engine::QuoteJsonString(WithoutDoubleQuotes(block[i]));
    }
}

std::string CapturedDataInput::AddCorrectNumberOfClosingBrackes(std::string text) {
    const engine::BraceCount count = engine::CountBracesOutsideStrings(text);
    for (int i = count.closing; i < count.opening; ++i) text += "}";
    return text;
}

std::string CapturedDataInput::RemoveDoubleCommas(std::string text) {
    return engine::CollapseDoubledCommasOutsideStrings(text);
}

engine::StepSequence CapturedDataInput::Wait(float seconds) {
    engine::Ref<CapturedDataInput> self(this);
    co_await engine::WaitForSeconds(seconds);
    if (self) bWaitingForSeconds = false;
}

engine::StepSequence CapturedDataInput::SaveOnServerOrLocal(int level, std::string feedback,
                                                            std::string savePoint,
                                                            bool newNotebookPage) {
    engine::Ref<CapturedDataInput> self(this);
    Log::Info("this is running");
    SavingIcon savingIcon;
    auto completion = std::make_shared<SaveCompletion>();
    lastSave = completion;
    // Done however the sequence ends: posted, queued, or stopped midway.
    struct Done {
        std::shared_ptr<SaveCompletion> completion;
        ~Done() { completion->done = true; }
    } done{completion};
    const std::string fileName = failedFileName;
    std::string body =
        savePointURL_NewJsonSchema(level, feedback, savePoint, newNotebookPage, true);

    if (!Reachable()) {
        StoreAndQueue(fileName, body, false);
        bOfflineFinishLevelSave = true;
        co_await engine::WaitForNextFrame();
        co_return;
    }

    // Queued before any network work and taken out once it has arrived, so a
    // run torn down while the save runs loses nothing.
    QueueInFlight(fileName, body);
    struct InFlight {
        std::string fileName, body;
        std::shared_ptr<bool> arrived = std::make_shared<bool>(false);
        ~InFlight() { EndInFlight(fileName, body, *arrived); }
    } inFlight{fileName, body};
    const auto keepQueued = [&inFlight](bool asWarning) {
        Prefs::SetString(kUserResponsePrefs, inFlight.body);
        LogFailedFileLines(inFlight.fileName, kFileLineTag, asWarning);
    };

    m_dynamiURLRetriever.reset();
    // Judged by its own config request: a second save replaces the slot's.
    auto ownConfig = std::make_shared<Request>();
    co_await FetchConfig(m_sGameConfigServerURL, ownConfig);
    // A client torn down meanwhile still leaves the record stored and queued.
    if (!self) {
        keepQueued(true);
        co_return;
    }
    const Request config = *ownConfig;
    Log::Info("<Token & Dynamic URL from Server>");
    if (FailedRequest(config) || m_sDynamicURL.empty()) {
        keepQueued(true);
        co_return;
    }
    if (config && config->isDone()) GetTokenAndDynamicURL_NewJsonSchema();

    // A level-end page after a notebook read that failed: read the earlier
    // levels' blocks again, now with the fresh token, before they are sent.
    if (newNotebookPage && level > 1 && lastNotebookRead == NotebookRead::Failed) {
        // This save sends the page itself once the read succeeds.
        co_await ReadNotebook(level, false, false);
        if (!self) {
            keepQueued(true);
            co_return;
        }
        if (lastNotebookRead != NotebookRead::Failed) {
            // The record with the whole notebook takes the queued one's place.
            std::string whole =
                savePointURL_NewJsonSchema(level, feedback, savePoint, newNotebookPage, true);
            EndInFlight(fileName, inFlight.body, true);
            inFlight.body = std::move(whole);
            QueueInFlight(fileName, inFlight.body);
        }
    }

    if (QueueHoldsLinesBesidesInFlight(fileName)) {
        Log::Info("cGoingtoUploadScript");
        co_await startFileUpload();
        // Its own wait: the start-up sync's flag is the sync's alone.
        co_await engine::WaitForSeconds(10.f);
        if (!self) {
            keepQueued(true);
            co_return;
        }
    }

    co_await PostProgressRecord(inFlight.body, fileName, inFlight.arrived);
}

engine::StepSequence CapturedDataInput::PostProgressRecord(std::string body, std::string fileName,
                                                           std::shared_ptr<bool> arrived) {
    // With `arrived` the caller keeps the body queued while it is in flight.
    const bool queued = arrived != nullptr;
    const auto keep = [&](bool asWarning) {
        if (queued) {
            Prefs::SetString(kUserResponsePrefs, body);
            LogFailedFileLines(fileName, kFileLineTag, asWarning);
        } else {
            StoreAndQueue(fileName, body, asWarning);
        }
    };
    if (!Reachable()) {
        keep(false);
        co_return;
    }
    // The service must receive progress records in the order they were made:
    // posted ahead of a queued one, this record would be overwritten by it.
    if (QueueHoldsProgressRecord(fileName)) {
        Log::Info("<PROGRESS> an earlier record is still queued; this one goes behind it");
        keep(false);
        co_return;
    }
    Request request = PostJson(m_sDynamicURL + "UserResponse?sid=" + m_sGameDynamicToken, body);
    co_await engine::WaitUntilDone(request);
    Prefs::SetString(kUserResponsePrefs, body);
    if (request->isDone()) {
        Global::LastResponseFromServer = request->text();
        if (RejectedForGood(request)) {
            // Out of the queue: a second send would be turned down the same way.
            KeepRejected(body);
            if (queued) *arrived = true;
        } else if (!request->error().empty()) {
            if (!queued) AppendFailedRequestTo(fileName, body);
            LogFailedFileLines(fileName, kFileLineTag, false);
        } else if (queued) {
            *arrived = true;
        }
    }
}

engine::StepSequence CapturedDataInput::SendMergedNotebook(std::string serviceRecord) {
    // The service's own level, save point and scores: the record only
    // completes its notebook, it never moves the player's progress.
    const auto document = engine::ParseJson(serviceRecord);
    const engine::Json* response = document ? engine::JsonFind(*document, "UserResponse") : nullptr;
    const int pageLevel = LastPendingNotebookLevel();
    // A level the game does not have is not sent back as the player's.
    const std::optional<std::int64_t> serviceLevel =
        response ? engine::JsonGetInt(*response, "LevelNumber") : std::nullopt;
    const int level = serviceLevel && *serviceLevel >= 0 && *serviceLevel <= 7
                          ? static_cast<int>(*serviceLevel)
                          : pageLevel;
    const std::string savePoint =
        response ? engine::JsonGetString(*response, "SavePoint").value_or("levelEnd")
                 : std::string("levelEnd");
    std::array<int, 3> scores = Global::userFeedBackScore;
    if (const engine::Json* read = response ? engine::JsonFind(*response, "FeedBackScore")
                                            : nullptr) {
        for (std::size_t i = 0; i < scores.size() && read->is_array() && i < read->size(); ++i) {
            if (const std::optional<int> score = engine::JsonAsInt((*read)[i])) scores[i] = *score;
        }
    }
    const std::string notebook = FullNotebookString(pageLevel);
    std::string body = "{\"UserResponse\":{\"LevelNumber\":" + std::to_string(level) +
                       ",\"SavePoint\":" + engine::QuoteJsonString(savePoint) +
                       ", \"FeedBackScore\":[" + std::to_string(scores[0]) + ", " +
                       std::to_string(scores[1]) + ", " + std::to_string(scores[2]) + "], " +
                       notebook;
    body = RemoveDoubleCommas(AddCorrectNumberOfClosingBrackes(std::move(body)));
    Log::Info("<NOTEBOOK> sending the page that waited, merged into the notebook");
    Prefs::SetString(kNotebookPrefs, NotebookArray(notebook));
    DropPendingNotebookPage();
    co_await PostProgressRecord(std::move(body), failedFileName);
}
