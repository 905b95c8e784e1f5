// The level-end uploads of a notebook page when the run does not go
// smoothly: torn down while they run, and written while the earlier levels'
// notebook is unknown. Nothing the player wrote is lost.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "game/exercises/dragdropwords/DragAndDropWords.h"
#include "game/state/Global.h"
#include "tests/game/screens/notebook/NotebookFixture.h"

namespace {

using Entries = std::vector<std::string>;

class NoteBookUploadTest : public NotebookTest {
protected:
    void FinishPage(int level) {
        const std::string name = "L" + std::to_string(level) + "NoteBook";
        Add(level, name);
        AtLevel(level);
        reader->SwitchScriptByName(name);
        Step();
        PressRight();
    }
};

TEST_F(NoteBookUploadTest, ARunTornDownWhileThePageUploadsLeavesAllThreeQueued) {
    // The service answers only after the run is gone.
    script->ClearReplies();
    script->Reply("POST", "*", {.body = "ok", .delayFrames = 600});
    script->Reply("GET", kNotebookConfig,
                  {.body = std::string(R"({"code":200,"data":{"token":"T2","serviceURL":")") +
                           kNotebookService + R"("}})",
                   .delayFrames = 5});
    L3DragDropWords3::m_L3destinationText = {"Échec"};
    FinishPage(3);
    ASSERT_NE(client->lastSave, nullptr);
    EXPECT_FALSE(client->lastSave->done);
    Step(10);  // the config has come back; the record's POST is on its way

    const auto save = client->lastSave;
    engine::Destroy(gui);  // what the goodbye screen does to the run's objects
    Step(2);
    EXPECT_TRUE(save->done);
    const Entries lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(R"("type":3)"), std::string::npos);
    EXPECT_NE(lines[1].find(R"("savepoint": "levelEnd")"), std::string::npos);
    EXPECT_EQ(NotebookOf(lines[2]).at(4).at(0), "Échec");
}

TEST_F(NoteBookUploadTest, UploadsThatArriveLeaveNothingQueuedAndTheSaveDone) {
    FinishPage(1);
    ASSERT_TRUE(engine().RunUntil([&] { return client->lastSave->done; }, 1200));
    EXPECT_EQ(script->SentTo("POST", "*UserResponse*").size(), 1u);
    EXPECT_TRUE(FileLines().empty());
}

TEST_F(NoteBookUploadTest, APageWrittenWhileTheEarlierBlocksAreUnknownArrivesAfterTheNextRead) {
    // The start-up read of the notebook failed, and the page is finished offline.
    CapturedDataInput::lastNotebookRead = CapturedDataInput::NotebookRead::Failed;
    SetReachable(false);
    L2DragAndDropWords::m_L2destinationText = {"Lire", "Sport"};
    FinishPage(2);
    Step(3);
    ASSERT_EQ(FileLines().size(), 3u);
    EXPECT_TRUE(NotebookOf(FileLines()[2]).empty()) << "no empty blocks over the service's pages";
    EXPECT_TRUE(CapturedDataInput::HasPendingNotebookPage());

    // Back online, the next read of the service's notebook sends the page with it.
    SetReachable(true);
    script->Reply("GET", "*UserResponse*",
                  {.body = R"({"UserResponse":{"LevelNumber":2,"SavePoint":"levelEnd",)"
                           R"("FeedBackScore":[3, 0, 0],"NoteBook":[{"Answer": ["tired"]},)"
                           R"({"Answer": ["a walk"]}]}})"});
    // The next start sends the queue first, then reads.
    const auto pass = client->StartSequence(client->startFileUpload());
    ASSERT_TRUE(engine().RunUntil([&] { return !engine().IsSequenceRunning(pass); }, 600));
    EXPECT_TRUE(FileLines().empty());
    client->StartSequence(client->ReadUserProgressNoteBookDataFromServer_NewJsonSchema(3, false));
    ASSERT_TRUE(engine().RunUntil(
        [&] {
            for (const auto& post : script->SentTo("POST", "*UserResponse*")) {
                const auto blocks = NotebookOf(post.body);
                if (blocks.size() > 2 && !blocks[2].empty() && blocks[2][0] == "Lire") return true;
            }
            return false;
        },
        1500));
    EXPECT_FALSE(CapturedDataInput::HasPendingNotebookPage());
    EXPECT_TRUE(FileLines().empty());
}

}  // namespace
