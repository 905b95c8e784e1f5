/*
 * Turns an object carrying a puzzle component into a playable puzzle by setting the component's
 * data and creating the children the player sees and handles. A builder that does not find its
 * component returns before changing anything, so the component has to be attached first. The reels
 * live on a canvas whose buttons call back into the game, while the jigsaws and the word search
 * use overlay textures and viewport positions. Jigsaw pieces, starting slots and target places are
 * all filled in the same order.
 */
#include "content/scenes/Puzzles.h"

#include <memory>

#include "content/ui/ScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenOverlays.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/exercises/PhraseScript.h"
#include "game/exercises/ThreeWordGame.h"
#include "game/exercises/WordSearchPuzzle.h"
#include "game/exercises/jigsaw/JigSawPuzzle.h"
#include "game/exercises/jigsaw/JigSawPuzzleWord.h"
#include "game/exercises/jigsaw/PuzzlePiece.h"
#include "game/exercises/jigsaw/PuzzlePieceWord.h"

namespace puzzles {
namespace {

using engine::GameObject;
using engine::Vector2;

// Above the dialogue canvas, so the puzzle takes the taps.
constexpr int kPuzzleSortingOrder = 30;

engine::TexturePtr Picture(const std::string& name) { return engine::Texture::Create(name, 256, 256); }

// A row of `count` viewport points centred on x = 0.5, `gap` apart.
std::vector<Vector2> Row(int count, float y, float gap) {
    std::vector<Vector2> row;
    // Half the row's width is taken off the middle: 9 points with gap 0.1 start at 0.5 - 0.4 = 0.1
    // and end at 0.9. A count of 0 gives an empty row.
    const float first = 0.5f - gap * float(count - 1) / 2.f;
    for (int i = 0; i < count; ++i) row.push_back({first + gap * float(i), y});
    return row;
}

// The number of labels decides the number of pieces, so it has to agree with the position lists
// the caller sets. Names count from 1: the first label goes to "Piece1".
template <class PieceT>
void Pieces(GameObject& puzzle, const std::vector<std::string>& labels) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        GameObject* piece = GameObject::Create("Piece" + std::to_string(i + 1), puzzle.transform());
        piece->AddComponent<PieceT>();
        auto* label = GameObject::Create("Label", piece->transform())->AddComponent<engine::ScreenText>();
        label->SetText(labels[i]);
        label->SetFontSize(28);
    }
}

}  // namespace

void FillReels(GameObject& puzzle, const std::array<ReelWords, 3>& reels) {
    auto* game = puzzle.GetComponent<ThreeWordGame>();
    if (!game) return;
    ui::RectTransform* canvas = ui::Canvas(puzzle.name() + "Reels", kPuzzleSortingOrder);
    // Under the puzzle the canvas follows its active state, so the reels stay hidden until the
    // puzzle is activated.
    canvas->transform()->SetParent(puzzle.transform(), false);
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        // The columns stand at -220, 0 and 220; with panels 200 wide that leaves 20 between
        // neighbours.
        const float x = -220.f + 220.f * float(i);
        Reel reel;
        reel.words = reels[std::size_t(i)].words;
        reel.rightWord = reels[std::size_t(i)].rightWord;
        // The first word is shown at the start. The empty check keeps front() from being called on
        // a reel without words.
        reel.wordText = ui::Label(ui::Panel("ReelWord" + n, canvas, {200, 60}, {x, 0}),
                                  {.text = reel.words.empty() ? "" : reel.words.front(), .fontSize = 30});
        // The buttons pass `i` as the reel's index, which holds as long as the game's list was
        // empty on entry. A second call would append reels 3 to 5 while its buttons still drive 0
        // to 2.
        game->reels.push_back(reel);
        engine::Button* up = ui::Button(ui::Panel("ReelUp" + n, canvas, {80, 60}, {x, 90}));
        ui::Label(ui::Panel("Text", engine::RectTransform::Of(up->gameObject()), {70, 50}), {.text = "^"});
        // `i` is captured by value so that the button keeps its own reel number after the loop has
        // moved on.
        up->onClick.AddListener(*game, [game, i] { game->UpClicked(i); });
        engine::Button* down = ui::Button(ui::Panel("ReelDown" + n, canvas, {80, 60}, {x, -90}));
        ui::Label(ui::Panel("Text", engine::RectTransform::Of(down->gameObject()), {70, 50}), {.text = "v"});
        down->onClick.AddListener(*game, [game, i] { game->DownClicked(i); });
    }
}

void FillPictureJigsaw(GameObject& puzzle) {
    auto* jigsaw = puzzle.GetComponent<JigSawPuzzle>();
    if (!jigsaw) return;
    auto* picture = puzzle.AddComponent<engine::OverlayTexture>();
    jigsaw->m_5jigsawbg = Picture(puzzle.name() + "Picture");
    jigsaw->m_5jigsawbg2 = Picture(puzzle.name() + "PictureWhole");
    picture->SetTexture(jigsaw->m_5jigsawbg);
    jigsaw->NumOfJigSawPuzzle = 9;
    jigsaw->StartingPositions = Row(9, 0.15f, 0.1f);
    // Cleared because the places are appended below, whereas the starting positions are replaced
    // by assignment.
    jigsaw->CorrectPosition.clear();
    // Places run from the top row down and left to right, so index 4, the fifth, is the centre at
    // (0.5, 0.6).
    for (float y : {0.75f, 0.6f, 0.45f}) {
        for (const Vector2& place : Row(3, y, 0.1f)) jigsaw->CorrectPosition.push_back(place);
    }
    Pieces<PuzzlePiece>(puzzle, {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
}

void FillLetterJigsaw(GameObject& puzzle, const std::string& word) {
    auto* jigsaw = puzzle.GetComponent<JigSawPuzzleWord>();
    if (!jigsaw) return;
    puzzle.AddComponent<engine::OverlayTexture>()->SetTexture(Picture(puzzle.name() + "Picture"));
    jigsaw->m_6perpsectivebg2 = Picture(puzzle.name() + "PictureWhole");
    jigsaw->CorrectWord = word;
    const int letters = int(word.size());
    // Four letters start at 0.5 - 0.18 = 0.32 and end at 0.68. Nine still fit, from 0.02 to 0.98;
    // a tenth would put the outer centres beyond the viewport.
    jigsaw->StartingPositions = Row(letters, 0.2f, 0.12f);
    jigsaw->CorrectPosition = Row(letters, 0.6f, 0.12f);
    std::vector<std::string> labels;
    // One char makes one piece, so the word must use single-byte characters; a letter encoded in
    // two bytes would become two pieces.
    for (char letter : word) labels.emplace_back(1, letter);
    Pieces<PuzzlePieceWord>(puzzle, labels);
}

void FillWordSearch(GameObject& puzzle, const std::string& grid, const std::array<Phrase, 3>& phrases) {
    auto* search = puzzle.GetComponent<WordSearchPuzzle>();
    if (!search) return;
    puzzle.AddComponent<engine::OverlayTexture>()->SetTexture(Picture(puzzle.name() + "Picture"));
    search->m_5Action2Texture = Picture(puzzle.name() + "PictureWhole");
    search->Grid = grid;
    // The grid in the middle of the 1024 x 768 screen, its phrases below it.
    search->BlockLeft = 362.f;
    // The block is 300 wide with 362 on either side, and it ends at 464, leaving 304 below for the
    // phrases. Six cells a side make each cell 50 by 50.
    search->BlockTop = 164.f;
    search->BlockWidth = 300.f;
    search->BlockHeight = 300.f;
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        GameObject* phrase = GameObject::Create("Phrase" + std::to_string(i + 1), puzzle.transform());
        phrase->AddComponent<PhraseScript>()->CorrectLetterIndex = phrases[i].cells;
        auto* text = phrase->AddComponent<engine::ScreenText>();
        text->SetText(phrases[i].text);
        // The three phrases sit at x = 0.35, 0.5 and 0.65, evenly about the middle; longer texts
        // need a wider step.
        text->SetViewportPosition({0.35f + 0.15f * float(i), 0.2f});
    }
}

}  // namespace puzzles
