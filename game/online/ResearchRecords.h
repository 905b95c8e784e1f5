#pragma once
// The records exchanged with the research platform and the hosted
// authentication service. Upload records are written as compact JSON with
// their keys in declaration order; the two replies are read leniently, a
// missing key reading as empty.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonWriter.h"

// The common type of the two upload records, so that the sign-in step can carry either.
struct IDataResponse {
    virtual ~IDataResponse() = default;
    virtual engine::JsonRecord ToJson() const = 0;
};

struct CompleteLevelDataModSummary {
    engine::JsonRecord ToJson() const { return {}; }
};

struct CompleteLevelDataSource {
    std::string appName;
    std::string appVersion;
    std::string vendor;
    engine::JsonRecord ToJson() const;
};

struct CompleteLevelData : IDataResponse {
    std::string eventName;
    std::string eventDate;
    std::string modName;
    CompleteLevelDataModSummary modSummary;
    CompleteLevelDataSource source;
    engine::JsonRecord ToJson() const override;
};

struct Answer {
    int score = 0;
    std::string text;
    engine::JsonRecord ToJson() const;
};

struct Question {
    std::string code;
    std::string text;
    std::vector<Answer> answers;
    engine::JsonRecord ToJson() const;
};

struct PHQARespnseModule {
    std::string name;
    std::vector<Question> questions;
    engine::JsonRecord ToJson() const;
};

struct PHQAResponseData {
    int instanceId = 0;
    std::string type = "MORCHAT";
    std::vector<PHQARespnseModule> modules;
    engine::JsonRecord ToJson() const;
};

struct PHQAResponse : IDataResponse {
    CompleteLevelDataSource source;
    std::vector<std::string> surveyType;
    std::string surveyState = "Completed";
    std::string surveyStartDate;
    std::string surveyFinishDate;
    std::string userId;
    std::string trialId;
    std::vector<PHQAResponseData> questionnaireResponse;
    engine::JsonRecord ToJson() const override;
};

// Declared for the platform's sake; the sign-in sends a form instead.
struct MorvaAccessTokenRequest {
    std::string token;
    bool returnSecureToken = true;
};

struct MorvaAccessTokenResponse {
    std::string kind;
    std::string idToken;
    std::string refreshToken;
    std::string expiresIn;
    bool isNewUser = true;
};

struct TrialStatusPair {
    std::string trialId;
    std::string status;
};

struct MorvaTrialStatusResponse {
    // An entry that is not an object reads as absent.
    std::vector<std::optional<TrialStatusPair>> trialStatusPairs;
    std::string passwordlessLoginUrl;
};

// How a reply read: a record, no record at all (an empty reply or JSON
// null), or text that is not JSON.
enum class ReplyShape { Record, Empty, NotJson };

namespace game {

ReplyShape ReadAccessTokenResponse(std::string_view text, MorvaAccessTokenResponse& out);
ReplyShape ReadTrialStatusResponse(std::string_view text, MorvaTrialStatusResponse& out);

}  // namespace game
