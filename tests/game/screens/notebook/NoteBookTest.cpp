// The level-end notebook pages: each shows its level's exercise results,
// takes the player's own words, and on Next writes the level's notebook
// blocks, hands over to the level-finished screen and uploads the level end.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Texture.h"
#include "game/exercises/L4EnterTexts.h"
#include "game/exercises/L5EnterTexts.h"
#include "game/exercises/L6AnalyseNegativeStatement.h"
#include "game/exercises/L6NegativeStatement.h"
#include "game/exercises/L7TakingHome.h"
#include "game/exercises/dragdropwords/DragAndDropWords.h"
#include "game/state/Global.h"
#include "tests/game/screens/notebook/NotebookFixture.h"

namespace {

using Entries = std::vector<std::string>;

// The level-finished screen, which comes with the level run.
class HelpLine : public engine::Component {};

// One row drives the whole page test: `results` fills the exercises' static fields before the page
// opens, `shown` is compared while it is open, and `blocks` is compared after Next, both in Global
// and in the uploaded record.
struct PageCase {
    int level;
    std::function<void()> results;  // what the level's exercises left
    Entries shown;                  // the page's display texts
    int fields;                     // entry fields the player types into
    std::map<int, Entries> blocks;  // notebook blocks after Next
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << "level " << c.level; }

// An entry field nobody typed into still holds this text. The level 5 page shows it as it stands
// but saves it as an empty entry.
const std::string kPrompt = "Click here to enter text.";

// The blocks are numbered through all levels, from 0 and 1 for level 1 up to 15 for level 7. Lists
// of chosen words are padded to six entries: {"Sommeil", "Triste"} is saved with four empty
// strings after it. The page text is not padded, but an empty choice inside the list keeps its
// line, as in level 2.
const PageCase kPages[] = {
    {1, [] { DragAndDropWords::m_L1destinationText = {"Sommeil", "Triste"}; },
     {"Sommeil\nTriste"}, 3,
     {{0, {"Sommeil", "Triste", "", "", "", ""}}, {1, {"typed 0", "typed 1", "typed 2"}}}},
    {2, [] { L2DragAndDropWords::m_L2destinationText = {"", "Lire", "Sport"}; },
     {"\nLire\nSport"}, 3,
     {{2, {"", "Lire", "Sport", "", "", ""}}, {3, {"typed 0", "typed 1", "typed 2"}}}},
    {3,
     [] {
         L3DragDropWords3::m_L3destinationText = {"Échec"};
         L3DragDropWords4::m_L3destinationText = {"Texter", "Prier"};
         L3DragDropWords5::m_L3destinationText = {"BLINC"};
     },
     {"Échec", "Texter\nPrier", "BLINC"}, 0,
     {{4, {"Échec", "", "", "", "", ""}}, {5, {"Texter", "Prier", "", "", "", ""}}, {6, {"BLINC"}}}},
    {4,
     [] {
         // False selects the route on which the problem was picked from words, not typed. Of
         // {"Being ignored", "Bad exams", ""} the page takes "Bad exams", the last entry that is
         // not empty.
         L4EnterTexts::m_bTriggered = false;
         L4DragDropWords2::m_L4destinationText = {"Being ignored", "Bad exams", ""};
         L4DragDropWords::m_L4destinationText = {"Force", "Humour"};
     },
     {"Bad exams", "Force\nHumour"}, 5,
     {{7, {"Bad exams"}},
      {8, {"typed 0", "typed 1", "typed 2", "typed 3", "typed 4"}},
      {9, {"Force", "Humour", "", "", "", ""}}}},
    {5,
     [] {
         L5EnterTexts::m_inputTexts = {"I mess up", kPrompt, kPrompt, kPrompt, kPrompt, kPrompt};
     },
     {"I mess up\n" + kPrompt + "\n" + kPrompt + "\n" + kPrompt + "\n" + kPrompt + "\n" + kPrompt},
     3, {{10, {"I mess up", "", "", "", "", ""}}, {11, {"typed 0", "typed 1", "typed 2"}}}},
    {6,
     [] {
         L6NegativeStatement::m_sChoice = "Personne ne m’aime...";
         L6AnalyseNegativeStatement::m_sChoices = {"act", "see", "other", "check"};
     },
     {"Personne ne m’aime...", "act", "see", "other", "check"}, 3,
     {{12, {"Personne ne m’aime..."}},
      {13, {"act", "see", "other", "check"}},
      {14, {"typed 0", "typed 1", "typed 2"}}}},
    {7, [] { Global::userL7NoteBookDataBlocks = {"Je vais demander de l’aide."}; }, {}, 0,
     {{15, {"Je vais demander de l’aide."}}}},
};

class NoteBookByLevelTest : public NotebookTest, public testing::WithParamInterface<PageCase> {
protected:
    void SetUp() override {
        // The base set-up has to come first, because it provides the `gui` object that the
        // component is added to. HelpLine starts disabled so that the test can see the page enable
        // it.
        NotebookTest::SetUp();
        helpLine = gui->AddComponent<HelpLine>();
        helpLine->SetEnabled(false);
    }
    HelpLine* helpLine = nullptr;
};

TEST_P(NoteBookByLevelTest, ShowsTheLevelSavesItsBlocksAndUploadsTheLevelEnd) {
    const PageCase& c = GetParam();
    const std::string name = "L" + std::to_string(c.level) + "NoteBook";
    engine::Component* page = Add(c.level, name);
    AtLevel(c.level);
    Global::userFeedBackScore = {0, 7, 0};
    // The results must be in place before the script switch, since the page takes its display
    // texts from them when it opens.
    c.results();
    reader->SwitchScriptByName(name);
    Step();
    CanvasNotebook* shown = OpenPage(c.level);
    ASSERT_NE(shown, nullptr);
    for (std::size_t i = 0; i < c.shown.size(); ++i) EXPECT_EQ(Shown(shown, static_cast<int>(i)), c.shown[i]) << i;
    // Each field gets a text with its own index, so swapped or skipped fields would show up in the
    // saved block.
    for (int i = 0; i < c.fields; ++i) shown->SetInputField("typed " + std::to_string(i), i);

    PressRight();
    EXPECT_FALSE(page->IsEnabled());
    EXPECT_TRUE(helpLine->IsEnabled());
    // The page has to consume the key press, or the screen that follows could take it as its own
    // Next.
    EXPECT_EQ(Global::arrowKey, "");
    EXPECT_FALSE(runner->IsEnabled()) << "the page does not hand back to the conversation";
    for (const auto& [block, entries] : c.blocks) {
        EXPECT_EQ(Global::NotebookBlock(block), entries) << "block " << block;
    }

    // The record is the last of the three uploads, so once it has been sent both events must have
    // gone out too. The limit of 1200 keeps a lost upload from hanging the test.
    ASSERT_TRUE(engine().RunUntil(
        [&] { return script->SentTo("POST", "*UserResponse*").size() == 1; }, 1200));
    Step(2);
    const std::string stamp = R"("timestamp":"2024-12-31T23:59:59","source":"Android")";
    const std::string level = std::to_string(c.level);
    const auto events = script->SentTo("POST", "*event*");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].body, R"({"userEvent":{"type":3,"level":)" + level + "," + stamp + "}}");
    // Both events share the time and source fields; only the level-end event adds the savepoint
    // data after them.
    EXPECT_EQ(events[1].body, R"({"userEvent":{"type":5,"level":)" + level + "," + stamp +
                                  R"(,"data": {"savepoint": "levelEnd"}}})");
    const std::string record = script->SentTo("POST", "*UserResponse*")[0].body;
    // rfind with position 0 can match only at the very start, so this is a prefix test. The score
    // list is the one set before the page opened.
    EXPECT_EQ(record.rfind(R"({"UserResponse":{"LevelNumber":)" + level +
                               R"(,"SavePoint":"levelEnd", "FeedBackScore":[0, 7, 0], "NoteBook":[)",
                           0),
              0u)
        << record;
    const auto notebook = NotebookOf(record);
    for (const auto& [block, entries] : c.blocks) {
        // Stops the test before `notebook[block]` could read past the end of a record that is too
        // short.
        ASSERT_LT(static_cast<std::size_t>(block), notebook.size()) << record;
        // The record leaves empty entries out.
        Entries written;
        // Empty entries are removed from both sides, so only the words and their order count: {"",
        // "Lire", "Sport", "", "", ""} is compared as {"Lire", "Sport"}.
        for (const std::string& e : entries) {
            if (!e.empty()) written.push_back(e);
        }
        Entries sent;
        for (const std::string& e : notebook[block]) {
            if (!e.empty()) sent.push_back(e);
        }
        EXPECT_EQ(sent, written) << "block " << block << " as sent";
    }
    EXPECT_TRUE(FileLines().empty()) << "nothing left queued";
    // The page's own canvas must be gone as well, or it would remain on top of the level-finished
    // screen.
    EXPECT_EQ(Screen("L" + std::to_string(c.level) + "Notebook"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Levels, NoteBookByLevelTest, testing::ValuesIn(kPages),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(NotebookTest, PagesOpenedBeforeTheirExercisesShowAndSaveTheDefaults) {
    Add(1, "L1NoteBook");
    AtLevel(1);
    reader->SwitchScriptByName("L1NoteBook");
    Step();
    EXPECT_EQ(Shown(OpenPage(1), 0), "\n\n\n\n\n") << "six empty choices: five line breaks";
    // Leaves by the button, where the other tests use the right arrow, so both ways out are seen
    // to save the blocks.
    ClickNext(Screen("L1Notebook"));
    EXPECT_EQ(Global::NotebookBlock(0), Entries(6));

    Add(5, "L5NoteBook");
    AtLevel(5);
    reader->SwitchScriptByName("L5NoteBook");
    Step();
    EXPECT_EQ(Shown(OpenPage(5), 0).find(kPrompt), 0u) << "the six prompts show";
    PressRight();
    EXPECT_EQ(Global::NotebookBlock(10), Entries(6)) << "and are saved as nothing typed";
}

TEST_F(NotebookTest, TheLevelFourProblemIsTheTypedOneOnTheTypingRoute) {
    // Both sources hold a problem, and different ones, so the result shows which one the flag
    // selects. The page text and block 7 must agree on it.
    L4EnterTexts::m_bTriggered = true;
    L4EnterTexts::m_inputTexts = "my own problem";
    L4DragDropWords2::m_L4destinationText = {"Bad exams"};
    Add(4, "L4NoteBook");
    AtLevel(4);
    reader->SwitchScriptByName("L4NoteBook");
    Step();
    EXPECT_EQ(Shown(OpenPage(4), 0), "my own problem");
    PressRight();
    EXPECT_EQ(Global::NotebookBlock(7), Entries{"my own problem"});
}

TEST_F(NotebookTest, PickedProblemsReachTheLogOnlyAsACount) {
    L4EnterTexts::m_bTriggered = false;
    L4DragDropWords2::m_L4destinationText = {"Being ignored", "Bad exams"};
    Add(4, "L4NoteBook");
    AtLevel(4);
    reader->SwitchScriptByName("L4NoteBook");
    Step();
    PressRight();
    // Both picked problems are counted, although the page shows only one of them. The player's
    // choices are personal, so the log may hold their number but not their words.
    EXPECT_TRUE(m_log.Contains("level 4 problems picked: 2"));
    EXPECT_FALSE(m_log.Contains("Being ignored"));
    EXPECT_FALSE(m_log.Contains("TEXT HERE"));
}

TEST_F(NotebookTest, AChoiceLargerThanItsBlockIsCutWithAWarning) {
    // Eight choices for a block of six: "a" to "f" are kept, "g" and "h" are dropped, and the
    // warning reports these two.
    L3DragDropWords3::m_L3destinationText = {"a", "b", "c", "d", "e", "f", "g", "h"};
    Add(3, "L3NoteBook");
    AtLevel(3);
    reader->SwitchScriptByName("L3NoteBook");
    Step();
    PressRight();
    EXPECT_EQ(Global::NotebookBlock(4), (Entries{"a", "b", "c", "d", "e", "f"}));
    EXPECT_TRUE(m_log.Contains("<NoteBook_Warning>: notebook block 4 is full; 2 more"));
}

TEST_F(NotebookTest, TheLevelSevenPageShowsThePictureTakenHome) {
    // The choice is a texture, while the page shows a sprite. The sprite must wrap this very
    // texture and cover its full width of 256.
    L7TakingHome::m_tChoice = engine::Texture::Create("taketoday_3", 256, 256);
    Add(7, "L7NoteBook");
    AtLevel(7);
    reader->SwitchScriptByName("L7NoteBook");
    Step();
    const auto& sprite = OpenPage(7)->images[0]->sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture()->name(), "taketoday_3");
    EXPECT_EQ(sprite->rect().width, 256.f);
}

TEST_F(NotebookTest, TheLevelEndEventCarriesTheRunsLevelTheOthersThePages) {
    Add(2, "L2NoteBook");
    AtLevel(2);
    // Set after AtLevel so that the run's level (3) and the page's level (2) differ. With equal
    // numbers the test could not tell which of them an upload carries.
    Global::CurrentLevelNumber() = 3;
    reader->SwitchScriptByName("L2NoteBook");
    Step();
    PressRight();
    ASSERT_TRUE(engine().RunUntil(
        [&] { return script->SentTo("POST", "*UserResponse*").size() == 1; }, 1200));
    const auto events = script->SentTo("POST", "*event*");
    ASSERT_EQ(events.size(), 2u);
    // The first event reports the run's level, while the level-end event and the record report the
    // page's.
    EXPECT_NE(events[0].body.find(R"("type":3,"level":3)"), std::string::npos);
    EXPECT_NE(events[1].body.find(R"("type":5,"level":2)"), std::string::npos);
    EXPECT_NE(script->SentTo("POST", "*UserResponse*")[0].body.find(R"("LevelNumber":2)"),
              std::string::npos);
}

TEST_F(NotebookTest, OfflineTheThreeUploadsWaitInTheFailedRequestsFile) {
    // The network is cut before the page opens, so none of the three requests can go out and each
    // must end up as a line in the file.
    SetReachable(false);
    L6NegativeStatement::m_sChoice = "Personne ne m’aime...";
    Add(6, "L6NoteBook");
    AtLevel(6);
    reader->SwitchScriptByName("L6NoteBook");
    Step();
    PressRight();
    Step(3);
    EXPECT_TRUE(script->sent().empty());
    const Entries lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    // The lines keep the order of sending: the type 3 event, the level-end event, then the record.
    // Sending them later from the top therefore repeats the online order.
    EXPECT_NE(lines[0].find(R"("type":3)"), std::string::npos);
    EXPECT_NE(lines[1].find(R"("savepoint": "levelEnd")"), std::string::npos);
    // The record is queued in full, so the notebook can be read back from its line. Block 12 is
    // the first of level 6 and holds the chosen statement.
    EXPECT_EQ(NotebookOf(lines[2]).at(12), Entries{"Personne ne m’aime..."});
}

}  // namespace
