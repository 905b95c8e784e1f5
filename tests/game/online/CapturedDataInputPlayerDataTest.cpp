// The avatar, progress, notebook and save-point reads and the avatar upload.

#include <gmock/gmock.h>

#include "engine/core/Prefs.h"
#include "game/state/LogoBackgroundScreen.h"
#include "tests/game/online/OnlineTestFixture.h"

using namespace online_testing;
using engine::Prefs;
using Read = CapturedDataInput::NotebookRead;

namespace {

// Checks how player records travel between the service, the stored copies in Prefs and the fields
// of Global, with scripted replies in place of a network. Online avatar and progress reads apply
// the reply and store it, or turn to the stored copy when the reply is unusable; offline reads go
// straight to that copy. The notebook and save-point reads take their own parts of the progress
// record. Global is reset or given marker values between cases, so that a leftover cannot pass for
// a fresh result.
constexpr const char* kLookBody =
    R"({"Character":{"userGender":"Boy","userHairStyle":2,"userHairColor":[1,1,1,1],)"
    R"("userSkinColor":[1,0.8039216,0.5,1],"userEyeColor":[0.2,0.4,0.6,1],)"
    R"("userClothColor":[0,0,0,1],"userTrimTextureNum":3,"userTrimColor":[1,0,0,1],)"
    R"("userBackPackNum":1,"userBodyType":2}})";

// Mirrors kLookBody field by field, so a change to one needs the same change in the other.
void SetLook() {
    Global::CurrentPlayerName = "Boy";
    Global::userHairStyleNum = 2;
    Global::userHairColor = engine::Color(1, 1, 1, 1);
    // Values such as 0.8039216f and 0.2f have to be written as the short decimals in kLookBody,
    // not with the digits of the widened double, which for 0.2f begins 0.20000000298.
    Global::userSkinColor = engine::Color(1, 0.8039216f, 0.5f, 1);
    Global::userEyeColor = engine::Color(0.2f, 0.4f, 0.6f, 1);
    Global::userClothColor = engine::Color(0, 0, 0, 1);
    Global::userTrimTextureNum = 3;
    Global::userTrimColor = engine::Color(1, 0, 0, 1);
    Global::userBackPackNum = 1;
    Global::userBodyType = 2;
}

using PlayerDataTest = OnlineTest;

TEST_F(PlayerDataTest, AvatarUploadPostsTheLookAndKeepsItAsTheStoredCopy) {
    SetLook();
    EXPECT_EQ(client->GetUserLevePostURL_NewJsonSchema(), kLookBody);
    // GetUserLevelData builds the same member without the outer braces, so they are added here.
    EXPECT_EQ("{" + client->GetUserLevelData() + "}", kLookBody);

    script->Reply("POST", Address("Character?sid="), {.body = "saved"});
    RunToEnd(client->SaveUserLevelToServer_NewJsonSchema());
    ASSERT_EQ(script->sent().size(), 1u);
    EXPECT_EQ(script->sent()[0].url, Address("Character?sid="));
    EXPECT_EQ(script->sent()[0].body, kLookBody);
    EXPECT_EQ(script->sent()[0].Header("Content-Type"), "application/json");
    // The stored copy is the very body that was sent, so a later offline read gives back the same
    // look.
    EXPECT_EQ(Prefs::GetString("character_playerprefs"), kLookBody);
    EXPECT_EQ(Prefs::GetString("flagSaved_character_playerprefs"), "true");

    // A failed POST is remembered as such, and not queued.
    script->ClearReplies();
    script->Reply("POST", Address("Character?sid="), {.status = 500});
    RunToEnd(client->SaveUserLevelToServer_NewJsonSchema());
    // Replaces the "true" of the upload before it, so the flag speaks for the latest attempt and
    // not for an earlier success.
    EXPECT_EQ(Prefs::GetString("flagSaved_character_playerprefs"), "false");
    EXPECT_TRUE(FileLines().empty());

    // Offline the body is queued and stored; nothing is sent.
    SetReachable(false);
    script->ClearSent();
    // Removed so that the copy found afterwards must have been written by the offline call and not
    // by the uploads above.
    Prefs::DeleteKey("character_playerprefs");
    RunToEnd(client->SaveUserLevelToServer_NewJsonSchema());
    EXPECT_TRUE(script->sent().empty());
    EXPECT_THAT(FileLines(), testing::ElementsAre(kLookBody));
    EXPECT_EQ(Prefs::GetString("character_playerprefs"), kLookBody);
}

TEST_F(PlayerDataTest, AvatarReadAppliesTheRecordUpToItsFirstMissingKey) {
    script->Reply("GET", Address("Character?sid="), {.body = kLookBody});
    RunToEnd(client->ReadUserLevelDataFromServer_NewJsonSchema(1, false));
    EXPECT_EQ(Global::CurrentPlayerName, "Boy");
    EXPECT_EQ(Global::userHairStyleNum, 2);
    EXPECT_EQ(Global::userSkinColor, engine::Color(1, 0.8039216f, 0.5f, 1));
    EXPECT_EQ(Global::userTrimColor, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(Global::userBodyType, 2);
    EXPECT_EQ(Prefs::GetString("character_playerprefs"), kLookBody);

    // No "userTrimColor": the keys before it apply, the ones after it do not.
    Global::StaticInit();
    // A value that the record below does not contain, so a field left alone can be told from one
    // that was read.
    Global::userBodyType = 9;
    script->ClearReplies();
    script->Reply("GET", Address("Character?sid="),
                  {.body = R"({"Character":{"userGender":"Girl","userHairStyle":4,)"
                           R"("userHairColor":[0,0,0,1],"userSkinColor":[0,0,0,1],)"
                           R"("userEyeColor":[0,0,0,1],"userClothColor":[0,0,0,1],)"
                           R"("userTrimTextureNum":5,"userBackPackNum":2}})"});
    RunToEnd(client->ReadUserLevelDataFromServer_NewJsonSchema(1, false));
    EXPECT_EQ(Global::CurrentPlayerName, "Girl");
    EXPECT_EQ(Global::userTrimTextureNum, 5);
    // The record says 2, yet the field keeps its reset value: keys are taken in a fixed order, and
    // the back pack comes after the missing trim colour.
    EXPECT_EQ(Global::userBackPackNum, 0);
    EXPECT_EQ(Global::userBodyType, 9);

    // A number its field cannot hold reads as missing: neither wrapped
    // round nor narrowed past float range.
    for (const char* look : {R"({"Character":{"userGender":"Girl","userHairStyle":4294967298}})",
                             R"({"Character":{"userGender":"Girl","userHairStyle":1,)"
                             R"("userHairColor":[1e39,0,0,1],"userSkinColor":[0,0,0,1]}})"}) {
        // 4294967298 is 2^32 + 2, so cutting it to 32 bits would give hair style 2. 1e39 is above
        // the largest float, about 3.4e38, and would turn into infinity.
        SCOPED_TRACE(look);
        Global::StaticInit();
        Global::userHairColor = engine::Color(0.5f, 0.5f, 0.5f, 1);
        // The second look has a valid skin colour after its bad hair colour. This marker shows
        // that reading stopped before it.
        Global::userSkinColor = engine::Color(0.5f, 0.5f, 0.5f, 1);
        script->ClearReplies();
        script->Reply("GET", Address("Character?sid="), {.body = look});
        RunToEnd(client->ReadUserLevelDataFromServer_NewJsonSchema(1, false));
        EXPECT_EQ(Global::CurrentPlayerName, "Girl");
        // Holds for both looks, for different reasons: in the first the number is refused and the
        // reset value stays, in the second the record itself says 1.
        EXPECT_EQ(Global::userHairStyleNum, 1);
        // One component out of range rejects the whole colour; the three good ones are not applied
        // on their own.
        EXPECT_EQ(Global::userHairColor, engine::Color(0.5f, 0.5f, 0.5f, 1));
        EXPECT_EQ(Global::userSkinColor, engine::Color(0.5f, 0.5f, 0.5f, 1));
    }
}

TEST_F(PlayerDataTest, AvatarReadFallsBackToTheStoredCopyWhichABrokenReplyNeverReplaces) {
    Prefs::SetString("character_playerprefs", kLookBody);
    // The first two cases fail by their status. The last two come as ordinary replies whose bodies
    // hold no avatar record, and have to be caught by their content.
    const struct {
        const char* name;
        engine::ScriptedReply reply;
        const char* logged;
    } cases[] = {
        {"server error", {.status = 500}, "GET failed HTTP/1.1 500 Internal Server Error"},
        {"teapot", {.status = 418}, "418"},
        {"not JSON", {.body = "<html>maintenance</html>"}, "not an avatar record"},
        {"no Character", {.body = R"({"error":"none"})"}, "not an avatar record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before has read, so hair style 2 must come from the stored copy
        // again.
        Global::StaticInit();
        script->ClearReplies();
        script->Reply("GET", Address("Character?sid="), c.reply);
        RunToEnd(client->ReadUserLevelDataFromServer_NewJsonSchema(1, false));
        EXPECT_EQ(Global::userHairStyleNum, 2);
        EXPECT_EQ(Prefs::GetString("character_playerprefs"), kLookBody);
        EXPECT_TRUE(m_log.Contains(c.logged));
    }

    // Offline, without a request.
    Global::StaticInit();
    // Forgets the requests of the cases above, so that the empty list below speaks for the offline
    // read alone.
    script->ClearSent();
    RunToEnd(client->ReadUserLevelDataFromServer_NewJsonSchema(1, true));
    EXPECT_EQ(Global::userHairStyleNum, 2);
    EXPECT_TRUE(script->sent().empty());
}

// The save-point text brings its own leading comma, so an empty one leaves the member out:
// Progress(2, "") gives {"UserResponse":{"LevelNumber":2, "FeedBackScore":[4, 0, 0]}}.
std::string Progress(int level, const char* savePointMember, const char* scores = "[4, 0, 0]") {
    return R"({"UserResponse":{"LevelNumber":)" + std::to_string(level) + savePointMember +
           R"(, "FeedBackScore":)" + scores + "}}";
}

TEST_F(PlayerDataTest, ProgressAndSavePointReadsSetLevelScoresAndSavePoint) {
    // An ended level moves on by one, 3 to 4, and a missing save point counts as ended. After
    // level 7 the game starts over at level 1 with cleared scores and no save point. A forced
    // level replaces the recorded one before that step, so 5 stays 5 mid-level and becomes 6 when
    // the record says "levelEnd".
    const struct {
        const char* name;
        std::string record;
        int forcedLevel;  // -1: none
        int levelBefore;
        int level;
        std::array<int, 3> scores;
        const char* loadedSavePoint;
        bool levelComplete;
    } cases[] = {
        {"level 3 ended",
         Progress(3, R"(,"SavePoint":"levelEnd")"),
         -1,
         1,
         4,
         {4, 0, 0},
         "levelEnd",
         true},
        {"level 7 ended",
         Progress(7, R"(,"SavePoint":"levelEnd")", "[4, 5, 6]"),
         -1,
         1,
         1,
         {0, 0, 0},
         "",
         false},
        {"mid level 3",
         Progress(3, R"(,"SavePoint":"L3GameMid2")"),
         -1,
         1,
         3,
         {4, 0, 0},
         "L3GameMid2",
         false},
        {"no save point", Progress(2, ""), -1, 1, 3, {4, 0, 0}, "levelEnd", true},
        {"forced, mid level",
         Progress(2, R"(,"SavePoint":"L2Game")"),
         5,
         5,
         5,
         {4, 0, 0},
         "L2Game",
         false},
        {"forced, level ended",
         Progress(2, R"(,"SavePoint":"levelEnd")"),
         5,
         5,
         6,
         {4, 0, 0},
         "levelEnd",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Global::StaticInit();
        // Assigned after StaticInit, which would set the level back to 1.
        Global::CurrentLevelNumber() = c.levelBefore;
        // A static member that StaticInit of another class is not relied on to reset, so each case
        // sets it, with -1 undoing a forced level.
        LogoBackgroundScreen::levelSelectOverride = c.forcedLevel;
        client->bLevelNumberLoaded = false;
        script->ClearReplies();
        script->Reply("GET", Address("UserResponse?sid="), {.body = c.record});

        RunToEnd(client->ReadUserProgressDataFromServer_NewJsonSchema(false));
        // Makes its own request for the record; the one scripted reply serves both reads.
        RunToEnd(client->loadSavePointFromServer_NewJsonSchema(false));

        EXPECT_TRUE(client->bLevelNumberLoaded);
        EXPECT_EQ(Global::CurrentLevelNumber(), c.level);
        EXPECT_EQ(Global::userFeedBackScore, c.scores);
        EXPECT_EQ(Global::loadedSavePoint, c.loadedSavePoint);
        EXPECT_EQ(Global::levelComplete, c.levelComplete);
        // The record is stored as received, even where Global moved on: after "level 3 ended" the
        // copy still says 3 while the level is 4.
        EXPECT_EQ(Prefs::GetString("userresponse_playerprefs"), c.record);
        if (!c.levelComplete && !std::string(c.loadedSavePoint).empty()) {
            // The save point belongs to the recorded level, so the forced case expects 2 and not
            // 5. Only "mid level 3" and "forced, mid level" get here, and the first letter tells
            // them apart, so renaming a case can break this check.
            EXPECT_EQ(Global::savePointLoadLevelNumber, c.name[0] == 'm' ? 3 : 2);
        }
    }
}

TEST_F(PlayerDataTest, ProgressReadUsesTheStoredCopyWhenTheReplyFailsOrIsBroken) {
    // A mid-level save point, so the stored level applies as 3 without moving on.
    const std::string stored = Progress(3, R"(,"SavePoint":"L3GameMid1")");
    Prefs::SetString("userresponse_playerprefs", stored);
    // The replies fail by status, by syntax, by type (a level given as a string), by range and by
    // depth. After each one the stored copy must be both used and left unchanged.
    const engine::ScriptedReply replies[] = {
        {.status = 503},
        {.body = "<html>maintenance</html>"},
        {.body = R"({"UserResponse":{"LevelNumber":"3"}})"},
        // A level the game does not have; the largest int would overflow
        // the next level's sum.
        {.body = R"({"UserResponse":{"LevelNumber":2147483647,"SavePoint":"levelEnd"}})"},
        {.body = R"({"UserResponse":{"LevelNumber":8,"SavePoint":"levelEnd"}})"},
        // Nested far deeper than any record: refused before it is copied.
        {.body = R"({"UserResponse":{"LevelNumber":4,"NoteBook":)" + std::string(40000, '[') +
                 std::string(40000, ']') + "}}"},
    };
    for (const auto& reply : replies) {
        Global::StaticInit();
        client->bLevelNumberLoaded = false;
        script->ClearReplies();
        script->Reply("GET", Address("UserResponse?sid="), reply);
        RunToEnd(client->ReadUserProgressDataFromServer_NewJsonSchema(false));
        // The reset has put the level back to 1, so 3 can only come from the stored copy. The body
        // is printed to tell which reply failed.
        EXPECT_EQ(Global::CurrentLevelNumber(), 3) << reply.body;
        EXPECT_TRUE(client->bLevelNumberLoaded);
        EXPECT_EQ(Prefs::GetString("userresponse_playerprefs"), stored);
    }

    // An offline first start with nothing stored changes nothing but says it is done.
    Prefs::DeleteAll();
    Global::StaticInit();
    client->bLevelNumberLoaded = false;
    RunToEnd(client->ReadUserProgressDataFromServer_NewJsonSchema(true));
    RunToEnd(client->ReadUserLevelDataFromServer_NewJsonSchema(1, true));
    EXPECT_EQ(Global::CurrentLevelNumber(), 1);
    EXPECT_EQ(Global::CurrentPlayerName, "");
    // Raised although no record was found: the flag says that the read has ended, not that it
    // brought a level.
    EXPECT_TRUE(client->bLevelNumberLoaded);
}

// Entries fill the notebook blocks in order, and the level decides how many are used: none at
// level 1, four at level 3, seven at level 4. Entries from the third on have no question, which
// must not stop them from being read.
constexpr const char* kNotebookArray =
    R"([{"Question": "q0","Answer": ["a", "b"]}, {"Question": "q1","Answer": ["c"]},)"
    R"({"Answer": ["d"]},{"Answer": ["e"]},{"Answer": ["f"]},{"Answer": ["g"]},)"
    R"({"Answer": ["h"]},{"Answer": ["i"]}])";

TEST_F(PlayerDataTest, NotebookReadFillsTheBlocksOfEarlierLevels) {
    const std::string record =
        std::string(R"({"UserResponse":{"LevelNumber":4, "NoteBook":)") + kNotebookArray + "}}";
    script->Reply("GET", Address("UserResponse?sid="), {.body = record});
    // The first entry has two answers, so this third slot has to come through untouched.
    Global::userL1NoteBookDataBlocks[2] = "kept";
    // This is block 7, which belongs to level 4 itself. The eighth entry, "i", must not overwrite
    // it when the read is for level 4.
    Global::userL4NoteBookDataBlockOne[0] = "level 4 stays";

    RunToEnd(client->ReadUserProgressNoteBookDataFromServer_NewJsonSchema(4, false));

    // The text is kept as it stood in the reply, uneven spacing included, not written out again
    // from parsed values.
    EXPECT_EQ(Global::lastLevelNoteBookData, kNotebookArray);
    EXPECT_EQ(CapturedDataInput::lastNotebookRead, Read::Found);
    EXPECT_THAT(Global::userL1NoteBookDataBlocks,
                testing::ElementsAre("a", "b", "kept", "", "", ""));
    EXPECT_EQ(Global::NotebookBlock(1)[0], "c");
    EXPECT_EQ(Global::NotebookBlock(6)[0], "h");
    EXPECT_EQ(Global::NotebookBlock(7)[0], "level 4 stays");
    // The online reply is not a stored copy.
    EXPECT_FALSE(Prefs::HasKey("userresponse_playerprefs"));
}

TEST_F(PlayerDataTest, NotebookReadTellsAFailedReadFromOneThatFoundNone) {
    // A sound online record without a notebook gives FoundNone, but the same gap in a stored copy
    // gives Failed, since that copy cannot show that the service has none.
    const struct {
        const char* name;
        bool offline;
        std::string text;  // the reply online, the stored copy offline
        bool requestFails;
        Read result;
    } cases[] = {
        {"found none", false, Progress(2, R"(,"SavePoint":"levelEnd")"), false, Read::FoundNone},
        {"GET failed", false, "", true, Read::Failed},
        {"broken reply", false, "{oops", false, Read::Failed},
        // The stored copy of a mid-level save never carries the notebook.
        {"stored copy without notebook", true, Progress(2, R"(,"SavePoint":"L2Game")"), false,
         Read::Failed},
        {"stored copy with notebook", true,
         std::string(R"({"UserResponse":{"LevelNumber":2,"NoteBook":)") + kNotebookArray + "}}",
         false, Read::Found},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker: a read that finds no notebook has to clear the old text, not leave it
        // standing.
        Global::lastLevelNoteBookData = "old";
        script->ClearReplies();
        if (c.requestFails) {
            script->Fail("GET", Address("UserResponse?sid="), "Could not connect to server");
        } else {
            script->Reply("GET", Address("UserResponse?sid="), {.body = c.text});
        }
        // Online cases get a blank stored copy, so the reply alone decides their result.
        Prefs::SetString("userresponse_playerprefs", c.offline ? c.text : "");
        RunToEnd(client->ReadUserProgressNoteBookDataFromServer_NewJsonSchema(2, c.offline));
        EXPECT_EQ(CapturedDataInput::lastNotebookRead, c.result);
        // Text and result have to agree: the text is empty exactly when the result is not Found.
        EXPECT_EQ(Global::lastLevelNoteBookData.empty(), c.result != Read::Found);
    }
}

TEST_F(PlayerDataTest, OfflineReadsEachFinishWithinTheirStartInCallingOrder) {
    Prefs::SetString("character_playerprefs", kLookBody);
    Prefs::SetString("userresponse_playerprefs",
                     std::string(R"({"UserResponse":{"LevelNumber":2,"SavePoint":"levelEnd",)") +
                         R"("FeedBackScore":[3,0,0],"NoteBook":)" + kNotebookArray + "}}");
    // Asks straight after the start, before another frame is stepped, so false means that the
    // sequence ran to its end inside StartSequence.
    const auto started = [&](engine::StepSequence sequence) {
        return engine().IsSequenceRunning(client->StartSequence(std::move(sequence)));
    };
    EXPECT_FALSE(started(client->ReadUserLevelDataFromServer_NewJsonSchema(1, true)));
    EXPECT_FALSE(started(client->ReadUserProgressDataFromServer_NewJsonSchema(true)));
    // The notebook read sees the level that the progress read has just set.
    EXPECT_EQ(Global::CurrentLevelNumber(), 3);
    EXPECT_FALSE(started(client->ReadUserProgressNoteBookDataFromServer_NewJsonSchema(
        Global::CurrentLevelNumber(), true)));
    EXPECT_FALSE(started(client->loadSavePointFromServer_NewJsonSchema(true)));

    EXPECT_EQ(Global::userHairStyleNum, 2);
    EXPECT_EQ(Global::NotebookBlock(3)[0], "e");
    // A read at level 3 uses entries 0 to 3, so "e" is the last one applied and "f" stays out of
    // block 4.
    EXPECT_EQ(Global::NotebookBlock(4)[0], "");
    EXPECT_TRUE(Global::levelComplete);
    EXPECT_TRUE(script->sent().empty());
}

TEST_F(PlayerDataTest, NotebookReadAtLevelOneOnlyKeepsTheNotebookText) {
    // The record has no LevelNumber; the notebook read goes by its level argument and does not
    // need one.
    script->Reply("GET", Address("UserResponse?sid="),
                  {.body = std::string(R"({"UserResponse":{"NoteBook":)") + kNotebookArray + "}}"});
    RunToEnd(client->ReadUserProgressNoteBookDataFromServer_NewJsonSchema(1, false));
    EXPECT_EQ(Global::lastLevelNoteBookData, kNotebookArray);
    // Level 1 has no earlier levels to fill, so the first entry's "a" is not copied into block 0.
    EXPECT_EQ(Global::NotebookBlock(0)[0], "");
}

}  // namespace
