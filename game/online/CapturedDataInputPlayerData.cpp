// The reads that bring the player's saved state into Global when a run
// starts (avatar look, progress, notebook, save point) and the avatar upload.

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "game/online/CapturedDataInput.h"
#include "game/online/CapturedDataInputDetail.h"
#include "game/online/Links.h"
#include "game/state/Global.h"
#include "game/state/LogoBackgroundScreen.h"
#include "game/online/StoredSettingKeys.h"

using engine::Log;
using engine::Prefs;
using namespace captured_data_input;

namespace {

// Blocks that a notebook read fills: every block of the levels before the
// current one.
int NotebookBlocksBefore(int level) {
    // The index is the level, and each entry adds up the blocks of the levels below it. Level 5
    // gives 10, which is blocks 0 to 9 of levels 1 to 4. The table has to agree with
    // NotebookBlocksOfLevel: a block moved to another level there shifts the sums here.
    static constexpr std::array<int, 8> kCounts{0, 0, 2, 4, 7, 10, 12, 15};
    // The range test also guards the array index. Level 1 has nothing before it, and a level
    // outside 1 to 7 likewise fills nothing.
    return (level >= 2 && level <= 7) ? kCounts[static_cast<std::size_t>(level)] : 0;
}

std::string WithoutBackslashes(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\\'), text.end());
    return text;
}

std::optional<engine::Json> CharacterRecord(const std::string& text) {
    auto document = engine::ParseJson(text);
    if (!document) return std::nullopt;
    const engine::Json* character = engine::JsonFind(*document, "Character");
    if (!character || !character->is_object()) return std::nullopt;
    // Returned as a copy, because the pointer leads into the parsed document, which ends with this
    // function.
    return *character;
}

// The "UserResponse" object of a progress record, as the reads see it.
std::optional<engine::Json> UserResponse(const std::string& text) {
    auto document = engine::ParseJson(text);
    if (!document) return std::nullopt;
    const engine::Json* response = engine::JsonFind(*document, "UserResponse");
    if (!response || !response->is_object()) return std::nullopt;
    return *response;
}

// The record's level: the game has seven, and a new player's record says 0.
// A number beyond them (a huge one would overflow the next level's sum) makes
// the record unusable, as if it did not parse.
std::optional<int> LevelNumberOf(const engine::Json& response) {
    // Read wide and checked before it is narrowed, so the cast to int below cannot change the
    // value.
    const auto level = engine::JsonGetInt(response, "LevelNumber");
    if (!level) return std::nullopt;
    if (*level < 0 || *level > 7) {
        Log::Warning("<PROGRESS_Error>: LevelNumber " + std::to_string(*level) +
                     " is outside 0 to 7; the record is not used");
        return std::nullopt;
    }
    return static_cast<int>(*level);
}

// Strips the text the same way the progress read does before it applies it, so a reply is accepted
// here exactly when that read can use it. A reply with LevelNumber 8 fails and therefore does not
// replace the stored copy.
bool IsProgressRecord(const std::string& text) {
    auto response = UserResponse(WithoutBackslashes(text));
    return response && LevelNumberOf(*response).has_value();
}

// All or nothing: the channels are gathered in a local array, so a list of three, or one with an
// unreadable channel, yields no colour instead of a half-changed one. The order is red, green,
// blue, alpha, as ColorArray writes it.
std::optional<engine::Color> ReadColor(const engine::Json& object, std::string_view key) {
    const engine::Json* channels = engine::JsonFind(object, key);
    if (!channels || !channels->is_array() || channels->size() != 4) return std::nullopt;
    std::array<float, 4> c{};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<float> channel = engine::JsonAsFloat((*channels)[i]);
        if (!channel) return std::nullopt;
        c[i] = *channel;
    }
    return engine::Color(c[0], c[1], c[2], c[3]);
}

// A missing key and a value that gives no int look the same to the caller.
std::optional<int> ReadInt(const engine::Json& object, std::string_view key) {
    const engine::Json* value = engine::JsonFind(object, key);
    return value ? engine::JsonAsInt(*value) : std::nullopt;
}

// Overwrites score by score. A list of two changes only the first two scores, extra entries are
// ignored, and an entry that gives no int leaves the earlier score standing.
void ReadFeedBackScores(const engine::Json& response) {
    const engine::Json* scores = engine::JsonFind(response, "FeedBackScore");
    if (!scores || !scores->is_array()) return;
    for (std::size_t i = 0; i < Global::userFeedBackScore.size() && i < scores->size(); ++i) {
        if (const std::optional<int> score = engine::JsonAsInt((*scores)[i]))
            Global::userFeedBackScore[i] = *score;
    }
}

// The body a record names: the bodies are compared in lower case, so "BOY"
// is the boy; anything else is no body yet, and never reaches the log as it
// came.
std::string BodyName(const std::string& gender) {
    std::string lower = gender;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (lower == "boy") return "Boy";
    if (lower == "girl") return "Girl";
    // An empty name passes without a warning, since an avatar uploaded before a body was chosen
    // carries an empty "userGender".
    if (!lower.empty()) Log::Warning("<CHARACTER> the avatar record names no known body; none chosen");
    return "";
}

engine::JsonArray ColorArray(const engine::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

// Copies an avatar record into Global. Text that holds no such record changes nothing, but a
// record that breaks off partway is applied up to that point: without "userEyeColor", the body,
// hair style, hair colour and skin colour are new while the eye colour and what follows keep their
// earlier values.
void CapturedDataInput::ApplyLook(const std::string& text) {
    const auto character = CharacterRecord(text);
    if (!character) return;
    const engine::Json& c = *character;

    // Applied in record order; a record that lacks a key stops there.
    auto gender = engine::JsonGetString(c, "userGender");
    if (!gender) return;
    Global::CurrentPlayerName = BodyName(*gender);
    Log::Info("Player Data loaded: " + Global::CurrentPlayerName);
    auto hairStyle = ReadInt(c, "userHairStyle");
    if (!hairStyle) return;
    Global::userHairStyleNum = *hairStyle;
    const std::pair<const char*, engine::Color*> colours[] = {
        {"userHairColor", &Global::userHairColor},
        {"userSkinColor", &Global::userSkinColor},
        {"userEyeColor", &Global::userEyeColor},
        {"userClothColor", &Global::userClothColor},
    };
    for (const auto& [key, field] : colours) {
        auto colour = ReadColor(c, key);
        if (!colour) return;
        *field = *colour;
    }
    auto trimTexture = ReadInt(c, "userTrimTextureNum");
    if (!trimTexture) return;
    Global::userTrimTextureNum = *trimTexture;
    auto trimColour = ReadColor(c, "userTrimColor");
    if (!trimColour) return;
    Global::userTrimColor = *trimColour;
    auto backPack = ReadInt(c, "userBackPackNum");
    if (!backPack) return;
    Global::userBackPackNum = *backPack;
    // The body type comes last and may be absent without consequence; Global then keeps the one it
    // had.
    if (auto bodyType = ReadInt(c, "userBodyType")) Global::userBodyType = *bodyType;
}

engine::StepSequence CapturedDataInput::ReadUserLevelDataFromServer_NewJsonSchema(int /*level*/,
                                                                                  bool offline) {
    // The client can be destroyed while the sequence is suspended, so this reference is tested
    // after the wait, before a member is touched again.
    engine::Ref<CapturedDataInput> self(this);
    std::string text;
    if (offline) {
        text = Prefs::GetString(kCharacterPrefs);
        Log::Info("<CHARACTER PLAYERPREFS>" + text);
    } else {
        Request request = Get(m_sDynamicURL + "Character?sid=" + m_sGameLoginToken);
        // The member exposes the running request, while the code after the wait judges the local
        // handle. A second read that replaces the member does not change the outcome of this one.
        m_LevelDataGetRetriever = request;
        co_await engine::WaitUntilDone(request);
        if (!self) co_return;
        // A successful request is not enough: the body must also hold a "Character" object before
        // it is stored and used. Otherwise the stored copy supplies the look.
        if (Succeeded(request) && CharacterRecord(request->text())) {
            text = request->text();
            Prefs::SetString(kCharacterPrefs, text);
        } else {
            text = Prefs::GetString(kCharacterPrefs);
            Log::Info("<CHARACTER PLAYERPREFS>" + text);
            if (Succeeded(request)) {
                // A broken reply must not replace the copy that an offline start reads.
                Log::Warning("<CHARACTER> reply is not an avatar record; using the stored copy");
            } else if (Contains(ErrorText(request), "418")) {
                Log::Warning("<CHARACTER> GET refused by the service (418): " + ErrorText(request));
            } else {
                Log::Error("GET failed " + ErrorText(request));
            }
        }
    }
    ApplyLook(text);
}

// Turns the record's level into the level to play. Level 3 with a mid-level save point stays 3;
// level 3 with "levelEnd" becomes 4; level 7 with "levelEnd" starts over at 1; level 0 becomes 1.
// A record without a save point counts as ended.
void CapturedDataInput::ApplyProgress(const std::string& text) {
    const auto response = UserResponse(text);
    if (!response) return;
    const auto level = LevelNumberOf(*response);
    if (!level) return;
    m_bFoundLevelNumber = true;
    const std::string savePoint =
        engine::JsonGetString(*response, "SavePoint").value_or("levelEnd");

    // Any override other than -1 keeps the record's number out of Global. The steps below then
    // work on the level that Global already holds.
    if (LogoBackgroundScreen::levelSelectOverride == -1) {
        Global::CurrentLevelNumber() = *level;
        Log::Info("Old server level number = " + std::to_string(*level));
    }
    const bool levelEnded = Contains(savePoint, "levelEnd");
    int& current = Global::CurrentLevelNumber();
    // Tested before the increment: a finished level 7 must wrap to 1 instead of reaching 8, and a
    // new player's 0 becomes 1 whatever the save point says.
    if (current <= 0 || (current == 7 && levelEnded)) {
        current = 1;
    } else if (levelEnded) {
        current += 1;
    }
    Log::Info("Server level number = " + std::to_string(current));
    // Looks at the level after the step above, so a player who begins or starts over at level 1
    // does not take scores from the record.
    if (current > 1) ReadFeedBackScores(*response);
}

engine::StepSequence CapturedDataInput::ReadUserProgressDataFromServer_NewJsonSchema(bool offline) {
    engine::Ref<CapturedDataInput> self(this);
    std::string text;
    if (offline) {
        text = Prefs::GetString(kUserResponsePrefs);
        Log::Info("<ReadUserProgressDataFromServer offline>");
    } else {
        Request request = Get(m_sDynamicURL + "UserResponse?sid=" + m_sGameLoginToken);
        m_ProcessDataGetRetriever = request;
        co_await engine::WaitUntilDone(request);
        if (!self) co_return;
        if (Succeeded(request)) {
            if (IsProgressRecord(request->text())) {
                // Stored as it came, backslashes included; they are taken out after each load,
                // further down.
                Prefs::SetString(kUserResponsePrefs, request->text());
            } else {
                Log::Warning("<PROGRESS> reply is not a progress record; using the stored copy");
            }
        } else {
            Log::Error("GET FAILED (" + ErrorText(request) + ")");
        }
        // Online reads go through the stored copy too. A good reply has just been written there,
        // so this loads it; after a failed or unusable reply it loads the last good record.
        text = Prefs::GetString(kUserResponsePrefs);
    }
    text = WithoutBackslashes(std::move(text));
    Log::Info("The proggress data from the server or playerprefs = " + Loggable(text));
    m_sReadProgressURL = text;
    ApplyProgress(text);
    // Says that the read has ended, not that it found a level: it is set even when ApplyProgress
    // rejected the record. m_bFoundLevelNumber is what marks a usable level.
    bLevelNumberLoaded = true;
}

namespace {

// Fills the blocks before the level from a progress record's "NoteBook" and
// says what the record told of the service's notebook.
CapturedDataInput::NotebookRead FillNotebookFrom(const std::string& text, int level,
                                                 bool fromStoredCopy) {
    using Read = CapturedDataInput::NotebookRead;
    if (!engine::ParseJson(text)) {
        Log::Warning("JSON that you were trying to load was null.");
        return Read::Failed;
    }
    const auto response = UserResponse(text);
    // Not a progress record at all: what the service holds is unknown.
    if (!response) return Read::Failed;
    const engine::Json* notebook = engine::JsonFind(*response, "NoteBook");
    if (!notebook || !notebook->is_array()) {
        // The stored copy is only the last record saved, which lacks the
        // notebook after every mid-level save: it cannot tell that the
        // service has none.
        return fromStoredCopy ? Read::Failed : Read::FoundNone;
    }
    // Keeps the array as text. ApplyNotebook stores it for later offline starts, and
    // ShouldIncludeNotebook checks whether it is empty.
    Global::lastLevelNoteBookData =
        engine::JsonSourceText(text, {"UserResponse", "NoteBook"}).value_or(notebook->dump());
    const int count = NotebookBlocksBefore(level);
    // Notebook entry i belongs to block i. Level 3 asks for four blocks, but a notebook of three
    // entries fills only blocks 0 to 2 and still counts as found.
    for (int i = 0; i < count && i < static_cast<int>(notebook->size()); ++i) {
        CapturedDataInput::GetJSONFromArray(Global::NotebookBlock(i), *response, i);
    }
    return Read::Found;
}

}  // namespace

void CapturedDataInput::ApplyNotebook(const std::string& text, int level, bool fromStoredCopy) {
    // Cleared first, so that a read that fails or finds no notebook does not leave the text of an
    // earlier one behind.
    Global::lastLevelNoteBookData.clear();
    lastNotebookRead = FillNotebookFrom(text, level, fromStoredCopy);
    if (fromStoredCopy && lastNotebookRead == NotebookRead::Failed) {
        // The notebook's own stored copy knows the earlier blocks.
        const std::string kept = Prefs::GetString(kNotebookPrefs);
        if (!kept.empty()) {
            // The kept text is the bare array, so it is wrapped in a record's outer objects to
            // pass through the same filler. A kept "[...]" becomes
            // {"UserResponse":{"NoteBook":[...]}}.
            lastNotebookRead =
                FillNotebookFrom("{\"UserResponse\":{\"NoteBook\":" + kept + "}}", level, true);
        }
    }
    // Only a notebook that came from the service is written to the stored copy.
    if (lastNotebookRead == NotebookRead::Found && !fromStoredCopy) {
        Prefs::SetString(kNotebookPrefs, Global::lastLevelNoteBookData);
    }
    // A page still waiting to be sent is newer than any notebook read.
    ApplyPendingNotebookBlocks();
}

engine::StepSequence CapturedDataInput::ReadUserProgressNoteBookDataFromServer_NewJsonSchema(
    int level, bool offline) {
    // Here a waiting page is sent once the service's notebook is known. SaveOnServerOrLocal calls
    // ReadNotebook with false instead, because it sends the page in its own record.
    co_await ReadNotebook(level, offline, true);
}

engine::StepSequence CapturedDataInput::ReadNotebook(int level, bool offline,
                                                     bool sendPendingPage) {
    engine::Ref<CapturedDataInput> self(this);
    std::string text;
    bool readFailed = false;
    if (offline) {
        text = Prefs::GetString(kUserResponsePrefs);
        Log::Info("<PROGRESS PLAYERPREFS>:" + Loggable(text));
    } else {
        Request request = Get(GetUserProcessGetURL_NewJsonSchema(level));
        m_ProcessNotebookDataGetRetriever = request;
        co_await engine::WaitUntilDone(request);
        if (!self) co_return;
        readFailed = !Succeeded(request);
        if (!readFailed) text = request->text();
        Log::Info("<NOTEBOOK>:" + Loggable(text));
    }
    Log::Info("The data from server is === " + Loggable(text));
    // A failed request leaves the blocks untouched. The Failed mark matters later: above level 1,
    // savePointURL_NewJsonSchema then holds a level-end page back instead of sending it with
    // unknown earlier blocks, and SaveOnServerOrLocal tries this read again.
    if (readFailed) {
        Global::lastLevelNoteBookData.clear();
        lastNotebookRead = NotebookRead::Failed;
        Log::Warning("<NOTEBOOK> the notebook could not be read");
        co_return;
    }
    ApplyNotebook(text, level, offline);
    // FoundNone counts as known, since the service answered and has no notebook to lose. An
    // offline result does not count, even when it is Found, because it describes only the stored
    // copy.
    const bool serviceKnown = !offline && lastNotebookRead != NotebookRead::Failed;
    if (serviceKnown && sendPendingPage && HasPendingNotebookPage()) {
        // Started as a sequence of its own, so this read ends without waiting for the post. The
        // record goes along because its level, save point and scores are sent back with the merged
        // notebook.
        StartSequence(SendMergedNotebook(text));
    }
}

// Decides whether the run resumes inside a level or begins a new one. A missing save point is
// taken as "levelEnd", as in ApplyProgress.
void CapturedDataInput::ApplySavePoint(const std::string& text) {
    const auto response = UserResponse(text);
    if (!response) return;
    const std::string savePoint =
        engine::JsonGetString(*response, "SavePoint").value_or("levelEnd");
    if (!Contains(savePoint, "levelEnd")) {
        Log::Info("level not yet ended");
        ReadFeedBackScores(*response);
        Global::loadedSavePoint = savePoint;
        Global::levelComplete = false;
        // This is the record's own level, without the step to the next one, because the player
        // returns to the level that was left. An unusable number leaves the earlier value in
        // place.
        if (auto level = LevelNumberOf(*response)) Global::savePointLoadLevelNumber = *level;
    } else {
        Log::Info("Previous level complete, loading new level.");
        // Relies on the level that ApplyProgress puts into Global, so the progress has to be
        // applied first. Level 1 here means a new player or a restart after level 7, and neither
        // is treated as having just completed a level.
        if (Global::CurrentLevelNumber() == 1) {
            Global::levelComplete = false;
            Global::loadedSavePoint.clear();
        } else {
            Global::levelComplete = true;
            Global::loadedSavePoint = savePoint;
        }
    }
    Log::Info("The save point form the server is: " + Global::loadedSavePoint);
}

engine::StepSequence CapturedDataInput::loadSavePointFromServer_NewJsonSchema(bool offline) {
    engine::Ref<CapturedDataInput> self(this);
    std::string text;
    if (offline) {
        text = Prefs::GetString(kUserResponsePrefs);
    } else {
        Request request = Get(m_sDynamicURL + "UserResponse?sid=" + m_sGameLoginToken);
        m_sLoadURLReturn = request;
        co_await engine::WaitUntilDone(request);
        if (!self) co_return;
        // A failed request leaves the save point state as it was; unlike the progress read, this
        // one does not turn to the stored copy.
        if (!Succeeded(request)) co_return;
        text = request->text();
        Log::Info("<SAVEPOINT>:" + Loggable(text));
    }
    ApplySavePoint(text);
}

// The notebook travels inside the progress record, so this is the same address for every level.
// The level matters only afterwards, when the blocks to fill are counted.
std::string CapturedDataInput::GetUserProcessGetURL_NewJsonSchema(int /*level*/) const {
    return m_sDynamicURL + "UserResponse?sid=" + m_sGameLoginToken;
}

// Copies the "Answer" list of one notebook entry into the given block. The block is never resized:
// surplus answers are dropped, and slots beyond the list keep their text. A missing entry or list
// changes nothing.
void CapturedDataInput::GetJSONFromArray(std::vector<std::string>& block,
                                         const engine::Json& userResponse, int index) {
    const engine::Json* notebook = engine::JsonFind(userResponse, "NoteBook");
    if (!notebook || !notebook->is_array() || index < 0 ||
        index >= static_cast<int>(notebook->size())) {
        return;
    }
    const engine::Json* answers =
        engine::JsonFind((*notebook)[static_cast<std::size_t>(index)], "Answer");
    if (!answers || !answers->is_array()) return;
    for (std::size_t j = 0; j < answers->size() && j < block.size(); ++j) {
        block[j] = engine::JsonText((*answers)[j]);
    }
}

std::string CapturedDataInput::GetUserLevelData() const {
    const std::string record = GetUserLevePostURL_NewJsonSchema();
    // Drops the outer braces, which leaves "Character":{...} as a bare member. The text is a
    // written object and so has at least those two characters, which keeps size() - 2 from
    // wrapping around.
    return record.substr(1, record.size() - 2);
}

// The keys must match those ApplyLook reads, because this body is also stored as the copy that an
// offline start loads.
std::string CapturedDataInput::GetUserLevePostURL_NewJsonSchema() const {
    engine::JsonRecord look;
    look.Add("userGender", Global::CurrentPlayerName)
        .Add("userHairStyle", Global::userHairStyleNum)
        .Add("userHairColor", ColorArray(Global::userHairColor))
        .Add("userSkinColor", ColorArray(Global::userSkinColor))
        .Add("userEyeColor", ColorArray(Global::userEyeColor))
        .Add("userClothColor", ColorArray(Global::userClothColor))
        .Add("userTrimTextureNum", Global::userTrimTextureNum)
        .Add("userTrimColor", ColorArray(Global::userTrimColor))
        .Add("userBackPackNum", Global::userBackPackNum)
        .Add("userBodyType", Global::userBodyType);
    return engine::WriteJson(engine::JsonRecord().Add("Character", std::move(look)));
}

engine::StepSequence CapturedDataInput::SaveUserLevelToServer_NewJsonSchema() {
    engine::Ref<CapturedDataInput> self(this);
    const std::string address = m_sDynamicURL + "Character?sid=" + m_sGameDynamicToken;
    // Built before the wait, so what is posted and what is stored are the same look, even if
    // Global changes while the request runs.
    const std::string body = GetUserLevePostURL_NewJsonSchema();
    if (Reachable()) {
        Request request = PostJson(address, body);
        m_LevelDataPostRetriever = request;
        co_await engine::WaitUntilDone(request);
        // Stored whatever the outcome of the post, so the next offline start shows the latest
        // look; the flag below records whether the service took it.
        Prefs::SetString(kCharacterPrefs, body);
        if (Succeeded(request)) {
            Prefs::SetString(kCharacterSavedFlagPrefs, "true");
            Log::Info("<SAVING CHARACTER>:" + request->text());
        } else if (FailedRequest(request)) {
            Prefs::SetString(kCharacterSavedFlagPrefs, "false");
        }
        co_return;
    }
    // Without a connection the body is both stored for offline starts and appended to the queue of
    // failed requests.
    Prefs::SetString(kCharacterPrefs, body);
    AppendFailedRequest(body);
    Log::Info("<SAVING CHARACTER - On File: No Connection>:" + body);
    LogFailedFileLines(failedFileName, "<SAVING CHARACTER>:", false);
    co_await engine::WaitForNextFrame();
}
