// The small puzzles a level's runner opens: it activates the puzzle's
// object and polls its solved flag until the puzzle has closed itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/render/ScreenOverlays.h"
#include "engine/ui/Text.h"
#include "game/exercises/PhraseScript.h"
#include "game/exercises/ThreeWordGame.h"
#include "game/exercises/WordSearchPuzzle.h"
#include "game/exercises/jigsaw/JigSawPuzzle.h"
#include "game/exercises/jigsaw/JigSawPuzzleWord.h"
#include "game/exercises/jigsaw/PuzzlePiece.h"
#include "game/exercises/jigsaw/PuzzlePieceWord.h"
#include "game/screens/SettingButton.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Plays three kinds of puzzle on simulated frames, with mouse input or direct calls, and checks
// when they count as solved and when they close. Each puzzle is built inactive, given its data and
// then activated, so its components start with their lists already filled. Delays are tested by
// dividing seconds by this fixed frame length, with a check on either side of the expected moment
// where the exact closing time matters. The static SettingButton::onPuzzleGUI links the puzzles to
// the rest of the screen: the reels, the picture jigsaw and the word search raise it while open
// and drop it on closing, but the letter jigsaw leaves it down.
constexpr float kFrame = 0.02f;

class ThreeWordGameTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        engine().SetFrameTime(kFrame);
        puzzle = GameObject::Create("ThreeWordPuzzle");
        // Inactive until Open(), because the reels are added to the component after it is created.
        puzzle->SetActive(false);
        game = puzzle->AddComponent<ThreeWordGame>();
        for (int i = 0; i < 3; ++i) {
            Reel reel;
            reel.words = {"calme", "pause", "souffle", "pas"};
            // The right word differs per reel: index 1 "pause" for reel 0, 2 "souffle" for reel 1
            // and 3 "pas" for reel 2. All start at index 0, so an untouched puzzle has no reel
            // right.
            reel.rightWord = i + 1;
            reel.startWord = 0;
            reel.wordText = GameObject::Create("Word" + std::to_string(i))->AddComponent<engine::Text>();
            game->reels.push_back(reel);
        }
    }
    void Open() {
        puzzle->SetActive(true);
        Step();
    }
    // Turns every reel up to its right word.
    void Solve() {
        for (int i = 0; i < 3; ++i) {
            // Reel i needs i + 1 turns to get from word 0 to word i + 1, so reel 2 turns three
            // times to reach "pas". This holds only from the starting words; on reels already
            // turned it would overshoot.
            for (int n = 0; n <= i; ++n) game->UpClicked(i);
        }
        Step();
    }
    engine::Text& Shown(int i) { return *game->reels[i].wordText; }

    GameObject* puzzle = nullptr;
    ThreeWordGame* game = nullptr;
};

TEST_F(ThreeWordGameTest, ReelsWrapBothWaysAndShowTheirWordInItsColour) {
    Open();
    EXPECT_TRUE(SettingButton::onPuzzleGUI);
    struct Case {
        bool up;
        std::string shown;
        bool right;
    };
    // Reel 0's right word is "pause"; down from the first word shows the last.
    const std::vector<Case> cases = {
        {false, "pas", false}, {true, "calme", false}, {true, "pause", true},
        {true, "souffle", false}, {true, "pas", false}, {true, "calme", false},
    };
    // The cases form one continuous sequence on reel 0, each starting from the word the previous
    // one left. The first step wraps from index 0 down to 3, and the last wraps from 3 up to 0, so
    // reordering them changes the expected words.
    for (const Case& c : cases) {
        c.up ? game->UpClicked(0) : game->DownClicked(0);
        Step();
        EXPECT_EQ(Shown(0).text(), c.shown);
        const engine::Color want = c.right ? engine::Color(0, 0.196f, 0, 1)
                                           : engine::Color(0.196f, 0.196f, 0.196f, 1);
        EXPECT_EQ(Shown(0).color(), want) << c.shown;
    }
    // There are three reels, so index 7 is out of range and must be ignored. Reel 0 is back on
    // "calme" here, which also keeps the puzzle from being done.
    game->UpClicked(7);  // no such reel
    EXPECT_FALSE(game->IsDone());
}

TEST_F(ThreeWordGameTest, IsDoneOnlyAfterTheSolveLagWithEveryReelStillRight) {
    Open();
    Solve();
    EXPECT_TRUE(game->animationPlaying);
    // About 70 frames of 0.02 s, still inside the lag that starts once all reels are right.
    Step(int(1.4f / kFrame));
    EXPECT_FALSE(game->IsDone()) << "the solved animation still plays";

    // Turned away again: not done, even with the time run out.
    game->UpClicked(2);
    // Another second takes the total well past the lag, so what holds IsDone() back now is reel 2,
    // which wrapped from "pas" to "calme".
    Step(50);
    EXPECT_FALSE(game->IsDone());
    // Down from "calme" wraps back to "pas", making all three reels right again without solving
    // from the start.
    game->DownClicked(2);
    Step(10);
    ASSERT_TRUE(game->animationDone);
    EXPECT_TRUE(game->IsDone());
    EXPECT_FALSE(puzzle->activeSelf());
    EXPECT_FALSE(SettingButton::onPuzzleGUI);
}

// ---- the jigsaws ----

// A puzzle object with its pieces "Piece1".."PieceN" below it, inactive
// until the test opens it; pieces are dragged with the mouse.
class JigSawTest : public testing_support::EngineTest {
protected:
    void SetUp() override { engine().SetFrameTime(kFrame); }

    // PieceT is the piece component of the jigsaw under test, and the number of labels sets the
    // number of pieces. The caller still has to add the jigsaw component, fill its position lists
    // and activate the puzzle, in that order.
    template <class PieceT>
    GameObject* MakePuzzle(const std::vector<std::string>& labels) {
        puzzle = GameObject::Create("Puzzle");
        puzzle->SetActive(false);
        background = puzzle->AddComponent<engine::OverlayTexture>();
        for (int i = 0; i < int(labels.size()); ++i) {
            GameObject* piece = GameObject::Create("Piece" + std::to_string(i + 1), puzzle->transform());
            piece->AddComponent<PieceT>();
            GameObject::Create("Label", piece->transform())
                ->AddComponent<engine::ScreenText>()
                ->SetText(labels[i]);
        }
        return puzzle;
    }
    // Slots along the bottom and places along the top, 0.15 apart.
    static std::vector<Vector2> Row(int count, float y) {
        std::vector<Vector2> row;
        // x grows by 0.1 from 0.1, so Row(9, 0.2f) runs from 0.1 to 0.9 and stays inside the 0 to
        // 1 viewport. Entry n - 1 belongs to piece n.
        for (int i = 0; i < count; ++i) row.push_back({0.1f + 0.1f * i, y});
        return row;
    }
    static Vector2 OnScreen(Vector2 viewport) {
        // Piece positions are fractions of the screen while the mouse works in pixels, so x is
        // scaled by the width and y by the height.
        return {viewport.x * float(engine::Screen::width()), viewport.y * float(engine::Screen::height())};
    }
    Vector2 At(int number) {
        // The piece's local position is read directly as viewport coordinates, so it can be
        // compared with the entries of Row().
        const engine::Vector3 p = puzzle->transform()->Find("Piece" + std::to_string(number))->localPosition();
        return {p.x, p.y};
    }
    void DragPiece(int number, Vector2 to) {
        // The drag starts wherever the piece is now, so a piece can be dragged again after a miss.
        // The extra frame beyond Drag's count lets the puzzle react to the release before the test
        // looks.
        Step(engine::InputDriver::Drag(OnScreen(At(number)), OnScreen(to), 4) + 1);
    }

    GameObject* puzzle = nullptr;
    engine::OverlayTexture* background = nullptr;
};

TEST_F(JigSawTest, PicturePiecesSnapNearTheirPlaceAndTheSolvedPictureFlashesBeforeClosing) {
    MakePuzzle<PuzzlePiece>({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    auto* jigsaw = puzzle->AddComponent<JigSawPuzzle>();
    jigsaw->StartingPositions = Row(9, 0.2f);
    jigsaw->CorrectPosition = Row(9, 0.7f);
    jigsaw->m_5jigsawbg = engine::Texture::Create("Picture", 8, 8);
    jigsaw->m_5jigsawbg2 = engine::Texture::Create("PictureSolved", 8, 8);
    puzzle->SetActive(true);
    Step();
    EXPECT_TRUE(SettingButton::onPuzzleGUI);
    auto* first = puzzle->transform()->Find("Piece1")->gameObject()->GetComponent<PuzzlePiece>();
    EXPECT_EQ(first->m_vCorrectPos, Vector2(0.1f, 0.7f));

    // 0.1 or more from its place it stays where it was dropped.
    const Vector2 off(0.1f, 0.7f - 0.12f);
    DragPiece(1, off);
    EXPECT_FALSE(first->m_bCorrectPosition);
    EXPECT_NEAR(At(1).y, off.y, 0.01f);
    // The offset is about 0.036 long, well within 0.1, so these drops must snap. Piece 1 is picked
    // up again from its missed spot, and piece 9 is held back so that the puzzle stays unsolved
    // for the checks below.
    for (int n = 1; n <= 8; ++n) DragPiece(n, jigsaw->CorrectPosition[n - 1] + Vector2(0.03f, -0.02f));
    EXPECT_EQ(At(1), Vector2(0.1f, 0.7f)) << "snapped onto its place";
    EXPECT_TRUE(first->m_bCorrectPosition);

    // Picking a placed piece takes it out of place until it is dropped again.
    engine::InputDriver::PressMouse(OnScreen(At(1)));
    // The button is still down after these frames, so the checks see piece 1 while it is held.
    Step(2);
    EXPECT_FALSE(first->m_bCorrectPosition);
    auto* other = puzzle->transform()->Find("Piece2")->gameObject()->GetComponent<PuzzlePiece>();
    EXPECT_FALSE(other->m_bCanClick) << "only the held piece can be clicked";
    engine::InputDriver::ReleaseMouse(OnScreen(Vector2(0.1f, 0.7f)));
    Step(2);
    EXPECT_TRUE(first->m_bCorrectPosition);
    EXPECT_TRUE(other->m_bCanClick);
    // Eight of nine pieces are in place, so the puzzle must still be open.
    EXPECT_FALSE(jigsaw->bSolved);
    DragPiece(9, jigsaw->CorrectPosition[8]);
    ASSERT_TRUE(jigsaw->bSolved);
    EXPECT_EQ(background->texture(), jigsaw->m_5jigsawbg2);

    // Five changes at 0.7, 0.6, 0.5, 0.4 and 0.3 s: closed 2.5 s later.
    Step(int(2.4f / kFrame));
    EXPECT_TRUE(puzzle->activeSelf());
    // Brings the wait to about 2.7 s, past the 2.5 s that the five changes add up to.
    Step(int(0.3f / kFrame));
    EXPECT_FALSE(puzzle->activeSelf());
    EXPECT_FALSE(SettingButton::onPuzzleGUI);
}

TEST_F(JigSawTest, LettersGoBackWhenDroppedAwayAndALetterOutsideTheWordStaysUnplaceable) {
    MakePuzzle<PuzzlePieceWord>({"P", "A", "U", "S", "E"});
    auto* word = puzzle->AddComponent<JigSawPuzzleWord>();
    word->CorrectWord = "PAUSE";
    word->StartingPositions = Row(5, 0.2f);
    word->CorrectPosition = Row(5, 0.7f);
    word->m_6perpsectivebg2 = engine::Texture::Create("WordSolved", 8, 8);
    puzzle->SetActive(true);
    Step();
    EXPECT_FALSE(SettingButton::onPuzzleGUI) << "the letter jigsaw leaves the settings button alone";
    auto* u = puzzle->transform()->Find("Piece3")->gameObject()->GetComponent<PuzzlePieceWord>();
    // U is the third letter of "PAUSE", so its place is entry 2 of the row: 0.1 + 2 * 0.1 = 0.3.
    EXPECT_EQ(u->m_vCorrectPos, Vector2(0.3f, 0.7f));
    const Vector2 start = At(3);
    EXPECT_EQ(start, u->m_vStartPos);

    // Missed by 0.06. The picture jigsaw would snap at this distance, but letters have the tighter
    // limit of 0.05 and return to their slot.
    DragPiece(3, Vector2(0.3f, 0.7f - 0.06f));
    EXPECT_EQ(At(3), start) << "0.05 or more away goes back";
    // The offset is about 0.028 long, inside the 0.05 limit. The labels already spell the word, so
    // piece n goes to entry n - 1.
    for (int n = 1; n <= 5; ++n) DragPiece(n, word->CorrectPosition[n - 1] + Vector2(0.02f, 0.02f));
    EXPECT_TRUE(word->m_bFinished);
    EXPECT_EQ(background->texture(), word->m_6perpsectivebg2);
    // Finishing swaps the background at once, while m_bSolved, the flag for a closed puzzle,
    // follows after a delay.
    EXPECT_FALSE(word->m_bSolved);
    Step(int(2.1f / kFrame));
    EXPECT_TRUE(word->m_bSolved);
    EXPECT_FALSE(puzzle->activeSelf());
}

TEST_F(JigSawTest, ALetterThatIsNotInTheWordIsLoggedAndNeverPlaced) {
    MakePuzzle<PuzzlePieceWord>({"P", "X"});
    auto* word = puzzle->AddComponent<JigSawPuzzleWord>();
    word->CorrectWord = "PA";
    word->StartingPositions = Row(2, 0.2f);
    word->CorrectPosition = Row(2, 0.7f);
    puzzle->SetActive(true);
    Step();
    EXPECT_TRUE(m_log.Contains("<JigSawPuzzleWord_Error>")) << "letter X";
    const Vector2 start = At(2);
    // P is not moved, so both places are free: X is sent back because it has no place of its own,
    // not because another letter is in the way.
    for (const Vector2 to : word->CorrectPosition) {
        DragPiece(2, to);
        EXPECT_EQ(At(2), start);
    }
    EXPECT_FALSE(word->m_bFinished);
}

// ---- the word search ----

class WordSearchTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        engine().SetFrameTime(kFrame);
        puzzle = GameObject::Create("WordSearch");
        puzzle->SetActive(false);
        background = puzzle->AddComponent<engine::OverlayTexture>();
        search = puzzle->AddComponent<WordSearchPuzzle>();
        search->Grid = "CALMEXPAUSEXSOUFFLEXXXXXXXXXXXXXXXXX";
        search->m_5Action2Texture = engine::Texture::Create("Found", 8, 8);
        // The second phrase shares its first cell with the first phrase's last.
        const std::vector<std::vector<int>> cells = {{0, 1, 2}, {2, 8, 14}, {35}};
        for (int n = 1; n <= 3; ++n) {
            GameObject* phrase = GameObject::Create("Phrase" + std::to_string(n), puzzle->transform());
            phrase->AddComponent<PhraseScript>()->CorrectLetterIndex = cells[n - 1];
            texts.push_back(phrase->AddComponent<engine::ScreenText>());
        }
        // Activated last, once the grid, the phrases and their cell lists are all in place.
        puzzle->SetActive(true);
        Step();
    }
    PhraseScript& Phrase(int n) {
        return *puzzle->transform()->Find("Phrase" + std::to_string(n))->gameObject()->GetComponent<PhraseScript>();
    }
    // Clicks the middle of the cell's button.
    void ClickCell(int cell) {
        const float w = search->BlockWidth / 6.f, h = search->BlockHeight / 6.f;
        // Cell 8 is column 8 % 6 = 2 and row 8 / 6 = 1, so its middle lies 2.5 cells from the left
        // and 1.5 from the top.
        const float x = search->BlockLeft + (float(cell % 6) + 0.5f) * w;
        const float y = search->BlockTop + (float(cell / 6) + 0.5f) * h;
        // The block is measured from the top of the screen but the mouse from the bottom, so y is
        // flipped.
        engine::InputDriver::Click({x, float(engine::Screen::height()) - y});
        Step(3);
    }

    GameObject* puzzle = nullptr;
    engine::OverlayTexture* background = nullptr;
    WordSearchPuzzle* search = nullptr;
    std::vector<engine::ScreenText*> texts;
};

TEST_F(WordSearchTest, ASharedCellMarksBothPhrasesAndWrongOrRepeatedClicksChangeNothing) {
    EXPECT_TRUE(SettingButton::onPuzzleGUI);
    EXPECT_EQ(texts[0]->color(), engine::Color(0, 0, 0, 1));
    ClickCell(2);
    EXPECT_TRUE(search->ClearedLetters[2]);
    EXPECT_EQ(Phrase(1).LettersCovered, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Phrase(2).LettersCovered, (std::vector<bool>{true, false, false}));

    // Cell 20 belongs to none of the phrases, and cell 2 has already been found.
    for (int cell : {20, 2}) {
        ClickCell(cell);
        EXPECT_FALSE(search->ClearedLetters[20]);
        EXPECT_EQ(Phrase(1).LettersCovered, (std::vector<bool>{false, false, true})) << cell;
        EXPECT_EQ(Phrase(2).LettersCovered, (std::vector<bool>{true, false, false})) << cell;
    }
}

TEST_F(WordSearchTest, FindingEveryPhraseTurnsItGreenAndClosesThePuzzleTwoSecondsLater) {
    for (int cell : {0, 1, 2}) ClickCell(cell);
    EXPECT_TRUE(Phrase(1).m_bClear);
    EXPECT_EQ(texts[0]->color(), engine::Color(0.f, 0.431f, 0.f, 1.f));
    EXPECT_FALSE(search->allclear);
    // Cell 2 is not clicked again: it counted for the second phrase while the first was being
    // found, so 8 and 14 complete it.
    for (int cell : {8, 14, 35}) ClickCell(cell);
    Step();
    ASSERT_TRUE(search->allclear);
    EXPECT_EQ(background->texture(), search->m_5Action2Texture);
    // The steps since the last click have used at most 0.08 s, so 1.8 s more stays short of the
    // two seconds, and the next 0.3 s passes them.
    Step(int(1.8f / kFrame));
    EXPECT_TRUE(puzzle->activeSelf());
    Step(int(0.3f / kFrame));
    EXPECT_FALSE(puzzle->activeSelf());
    EXPECT_FALSE(SettingButton::onPuzzleGUI);
}

}  // namespace
