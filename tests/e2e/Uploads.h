#pragma once
// What a run leaves at the servers, counted body by body: each kind of body
// the game posts, as many times as the game sends it. Bodies are compared
// with their blanks outside strings taken out, as the re-send of a queued
// body sends them, so a body counts the same whichever way it went.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/json/JsonText.h"
#include "support/LoopbackServer.h"

namespace e2e {

struct Upload {
    std::string path;  // where it is posted
    // What tells it from the other bodies posted there, without blanks outside strings.
    std::string part;
    int times;  // how often it arrives
};

inline bool IsUpload(const testing_support::ReceivedRequest& request, const std::string& path,
                     const std::string& part) {
    return request.method == "POST" && request.path == path &&
           engine::RemoveBlanksOutsideStrings(request.body).find(part) != std::string::npos;
}

// How many bodies posted to the path and received hold the part.
inline int Arrived(const testing_support::LoopbackServer& server, const std::string& path,
                   const std::string& part) {
    int arrived = 0;
    for (const auto& request : server.received()) arrived += IsUpload(request, path, part);
    return arrived;
}

// Each upload arrived exactly as often as listed, and nothing else was
// posted to the paths the list names. A request whose reply the server
// dropped after handling it is sent again by the game, so it is expected
// once more: that duplicate is the network's, not the queue's.
inline void ExpectArrivals(const testing_support::LoopbackServer& server,
                           const std::vector<Upload>& uploads) {
    const auto received = server.received();
    const auto lostReplies = server.droppedReplies();
    std::map<std::string, int> listedPerPath;
    for (const Upload& upload : uploads) {
        int expected = upload.times;
        for (const auto& lost : lostReplies) expected += IsUpload(lost, upload.path, upload.part);
        EXPECT_EQ(Arrived(server, upload.path, upload.part), expected)
            << upload.path << " with " << upload.part;
        listedPerPath[upload.path] += expected;
    }
    for (const auto& [path, listed] : listedPerPath) {
        int posted = 0;
        for (const auto& request : received)
            posted += request.method == "POST" && request.path == path;
        EXPECT_EQ(posted, listed) << "bodies posted to " << path << " that the list does not hold";
    }
}

// The research platform's paths, for a study participant.
inline constexpr const char* kLevelEndRecords = "/VIDIVE_Platform/v1/BitApi/bitData";
inline constexpr const char* kQuestionnaireResults = "/VIDIVE_Platform/v1/SurveyApi/result";

// Every body of the level 1 road run as a study participant plays it (the
// first talk's avatar and questionnaire, the hub, the cave, the hub again, the page
// and the goodbye) up to the start of the level 2 run.
inline std::vector<Upload> LevelOneRoadUploads() {
    const std::string events = "/svc/event", records = "/svc/UserResponse";
    std::vector<Upload> uploads = {
        {events, R"("type":2,"level":1,)", 1},
        {events, R"("type":1,"data":{"answers":[0,0,0,0,0,0,0,0,0]},"level":1,)", 1},
        {events, R"("type":3,"level":1,)", 1},
        {events, R"("type":2,"level":2,)", 1},
        {kLevelEndRecords, R"("modName":"Level 1")", 1},
        {kQuestionnaireResults, R"("instanceId":1,)", 1},
        // The look designed in the guide's first talk.
        {"/svc/Character", R"({"Character":{"userGender":)", 1},
    };
    // The page's Next and the goodbye each save the level's end.
    for (const auto& [savePoint, times] : std::vector<std::pair<const char*, int>>{
             {"LevelsSP1", 1}, {"L1Game", 1}, {"LevelsSP2", 1}, {"levelEnd", 2}}) {
        uploads.push_back({events, std::string(R"("savepoint":")") + savePoint + "\"", times});
        uploads.push_back({records, std::string(R"("SavePoint":")") + savePoint + "\"", times});
    }
    return uploads;
}

}  // namespace e2e
