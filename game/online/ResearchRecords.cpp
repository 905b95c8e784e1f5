/*
 * Writes the research records as JSON and reads two kinds of service reply back into structs.
 * Writing nests: an outer record calls ToJson on its parts and uses ArrayOf for lists of records.
 * Reading has two stages: ReadReply sorts the raw text by shape, then the reader insists on an
 * object and fills gaps with defaults. Callers must look at the returned shape, because the output
 * is filled only for Record.
 */
#include "game/online/ResearchRecords.h"

#include "engine/json/JsonReader.h"

namespace {

// Works for item types with a const ToJson. An empty list gives an empty array, so its key is
// still written.
template <class T>
engine::JsonArray ArrayOf(const std::vector<T>& items) {
    engine::JsonArray out;
    out.reserve(items.size());
    for (const T& item : items) out.emplace_back(item.ToJson());
    return out;
}

// A document is returned exactly when the shape is Record. That shape promises only parsed JSON
// other than null: "[1]" gets it too, which is why both readers test for an object afterwards.
std::optional<engine::Json> ReadReply(std::string_view text, ReplyShape& shape) {
    if (text.empty()) {
        shape = ReplyShape::Empty;
        return std::nullopt;
    }
    auto document = engine::ParseJson(text);
    if (!document) {
        shape = ReplyShape::NotJson;
        return std::nullopt;
    }
    // A literal null parses well but carries no data, so it counts as Empty, like a reply with no
    // text.
    if (document->is_null()) {
        shape = ReplyShape::Empty;
        return std::nullopt;
    }
    shape = ReplyShape::Record;
    return document;
}

// When the lookup yields no string the result is empty, so callers can't tell a missing key from
// an empty text.
std::string StringOf(const engine::Json& object, std::string_view key) {
    return engine::JsonGetString(object, key).value_or(std::string());
}

}  // namespace

engine::JsonRecord CompleteLevelDataSource::ToJson() const {
    engine::JsonRecord r;
    r.Add("appName", appName).Add("appVersion", appVersion).Add("vendor", vendor);
    return r;
}

engine::JsonRecord CompleteLevelData::ToJson() const {
    engine::JsonRecord r;
    r.Add("eventName", eventName)
        .Add("eventDate", eventDate)
        .Add("modName", modName)
        .Add("modSummary", modSummary.ToJson())
        .Add("source", source.ToJson());
    return r;
}

engine::JsonRecord Answer::ToJson() const {
    engine::JsonRecord r;
    r.Add("score", score).Add("text", text);
    return r;
}

engine::JsonRecord Question::ToJson() const {
    engine::JsonRecord r;
    r.Add("code", code).Add("text", text).Add("answers", ArrayOf(answers));
    return r;
}

engine::JsonRecord PHQARespnseModule::ToJson() const {
    engine::JsonRecord r;
    r.Add("name", name).Add("questions", ArrayOf(questions));
    return r;
}

engine::JsonRecord PHQAResponseData::ToJson() const {
    engine::JsonRecord r;
    r.Add("instanceId", instanceId).Add("type", type).Add("modules", ArrayOf(modules));
    return r;
}

engine::JsonRecord PHQAResponse::ToJson() const {
    // These are plain strings without a ToJson, so ArrayOf can't build this array.
    engine::JsonArray types;
    for (const std::string& t : surveyType) types.emplace_back(t);
    engine::JsonRecord r;
    r.Add("source", source.ToJson())
        .Add("surveyType", std::move(types))
        .Add("surveyState", surveyState)
        .Add("surveyStartDate", surveyStartDate)
        .Add("surveyFinishDate", surveyFinishDate)
        .Add("userId", userId)
        .Add("trialId", trialId)
        .Add("questionnaireResponse", ArrayOf(questionnaireResponse));
    return r;
}

namespace game {

ReplyShape ReadAccessTokenResponse(std::string_view text, MorvaAccessTokenResponse& out) {
    // Starts without a value; ReadReply sets it on each of its paths.
    ReplyShape shape;
    const auto document = ReadReply(text, shape);
    if (!document) return shape;
    if (!document->is_object()) return ReplyShape::NotJson;
    out.kind = StringOf(*document, "kind");
    out.idToken = StringOf(*document, "idToken");
    out.refreshToken = StringOf(*document, "refreshToken");
    out.expiresIn = StringOf(*document, "expiresIn");
    // Unlike the texts, this has a meaningful default: a reply that doesn't say counts as a new
    // user.
    out.isNewUser = engine::JsonGetBool(*document, "isNewUser").value_or(true);
    return shape;
}

ReplyShape ReadTrialStatusResponse(std::string_view text, MorvaTrialStatusResponse& out) {
    ReplyShape shape;
    const auto document = ReadReply(text, shape);
    if (!document) return shape;
    if (!document->is_object()) return ReplyShape::NotJson;
    // Empties a reused output, so old pairs don't mix with new ones. A reply whose list is missing
    // or no array leaves it empty.
    out.trialStatusPairs.clear();
    if (const engine::Json* pairs = engine::JsonFind(*document, "trialStatusPairs");
        pairs && pairs->is_array()) {
        for (const engine::Json& pair : *pairs) {
            if (!pair.is_object()) {
                // An entry that is no object keeps its place as an empty optional, so positions
                // match the reply: an object followed by null gives two entries, the second empty.
                out.trialStatusPairs.emplace_back(std::nullopt);
                continue;
            }
            // An object lacking a field still gives a pair, with an empty text in that field.
            out.trialStatusPairs.push_back(
                TrialStatusPair{StringOf(pair, "trialId"), StringOf(pair, "status")});
        }
    }
    out.passwordlessLoginUrl = StringOf(*document, "passwordlessLoginUrl");
    return shape;
}

}  // namespace game
