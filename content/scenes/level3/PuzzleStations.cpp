/*
 * Builds the three puzzles of the lava field and wires them to the handler and level script that
 * run them. MakePuzzleStations creates the host object of each puzzle, hands it to the helper that
 * fills in its words, pieces or letters, then walks the puzzles in path order. That walk appends
 * each station's puzzle and trigger to the lists of both the handler and the script, and its stand
 * and look points to the handler's. The lists are parallel: one index means one station in all of
 * them, so entries must be added together and in the same order.
 */
#include "content/scenes/level3/PuzzleStations.h"

#include <string>
#include <vector>

#include "content/scenes/ScenePieces.h"
#include "content/ui/ScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenOverlays.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/exercises/PhraseScript.h"
#include "game/exercises/ThreeWordGame.h"
#include "game/exercises/WordSearchPuzzle.h"
#include "game/exercises/jigsaw/JigSawPuzzle.h"
#include "game/exercises/jigsaw/PuzzlePiece.h"
#include "game/levels/L3TriGameHandler.h"
#include "game/levels/levelscript/LevelThreeScript.h"
#include "game/world/FireSpritFlyAway.h"

namespace level3 {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace scene_pieces;

namespace {

// The reels: three columns of words, each turned up or down with its two
// buttons until it reads the calming sentence in kReelSentence.
void MakeReels(ThreeWordGame& game) {
    // The game must already sit on an object with a RectTransform, because every panel here is
    // parented to it; the caller guarantees this by adding the game to a canvas.
    engine::RectTransform* canvas = engine::RectTransform::Of(game.gameObject());
    ui::Stretch(engine::RectTransform::CreateElement("Background", canvas))
        ->gameObject()
        ->AddComponent<engine::Image>()
        ->SetColor(Color(0.2f, 0.1f, 0.05f, 0.85f));
    ui::Label(ui::Panel("Title", canvas, {900, 60}, {0, 280}),
              {.text = "Turn the reels until they read a calming thought.",
               .fontSize = 30,
               .colour = Color::White()});
    const std::vector<std::vector<std::string>> words = {
        {"I", "Anger", "Heat", "They"},
        {"boil", "can", "shout", "never"},
        {"over", "explode", "cool down", "fight"},
    };
    for (int i = 0; i < 3; ++i) {
        // Centres the middle reel: the columns stand at x -260, 0 and 260.
        const float x = (float(i) - 1.f) * 260.f;
        Reel reel;
        reel.words = words[static_cast<std::size_t>(i)];
        // The match is by exact spelling, so a word changed in kReelSentence must be changed in
        // the table above too; without a match rightWord keeps its default.
        for (std::size_t w = 0; w < reel.words.size(); ++w)
            if (reel.words[w] == kReelSentence[i]) reel.rightWord = int(w);
        // Starts two words past the right one, wrapping round, so no reel opens solved. With four
        // words each, right words 0, 1 and 2 give starts 2, 3 and 0: "Heat never over". A reel cut
        // to two words, or to one, would start on its answer.
        reel.startWord = (reel.rightWord + 2) % int(reel.words.size());
        reel.wordText = ui::Label(
            ui::Panel("Word" + std::to_string(i + 1), canvas, {240, 80}, {x, 0}), {.fontSize = 34});
        // The reel is copied into the game, so its fields must be filled in before this line. Its
        // place in the list is the index i that the buttons pass back.
        game.reels.push_back(reel);
        // The clicks come long after this loop has ended, so the listeners capture the reference
        // and i by value and test the reference before using the game.
        engine::Ref<ThreeWordGame> owner(&game);
        engine::Button* up =
            ui::Button(ui::Panel("Up" + std::to_string(i + 1), canvas, {120, 60}, {x, 110}));
        ui::Label(ui::Panel("Text", engine::RectTransform::Of(up->gameObject()), {110, 50}),
                  {.text = "Up"});
        up->onClick.AddListener(game, [owner, i] {
            if (owner) owner->UpClicked(i);
        });
        engine::Button* down =
            ui::Button(ui::Panel("Down" + std::to_string(i + 1), canvas, {120, 60}, {x, -110}));
        ui::Label(ui::Panel("Text", engine::RectTransform::Of(down->gameObject()), {110, 50}),
                  {.text = "Down"});
        down->onClick.AddListener(game, [owner, i] {
            if (owner) owner->DownClicked(i);
        });
    }
}

// The picture jigsaw: nine pieces of a calm lake, three by three, laid out
// below the frame they fit into.
void MakeJigsaw(GameObject& puzzle) {
    auto* background = puzzle.AddComponent<engine::OverlayTexture>();
    auto* jigsaw = puzzle.AddComponent<JigSawPuzzle>();
    jigsaw->m_5jigsawbg = engine::Texture::Create("L3JigsawFrame", 64, 48);
    jigsaw->m_5jigsawbg2 = engine::Texture::Create("L3JigsawLake", 64, 48);
    // The puzzle opens on the empty frame; the lake picture is only stored with the component
    // here.
    background->SetTexture(jigsaw->m_5jigsawbg);
    // Slots are stored row by row, with y falling as the row grows: index 5 is row 1, column 2, at
    // (0.6, 0.65).
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            jigsaw->CorrectPosition.push_back(
                {0.4f + 0.1f * float(col), 0.8f - 0.15f * float(row)});
        }
    }
    // One row from x 0.1 to 0.9 at y 0.2, clear of the lowest slots at y 0.5.
    for (int i = 0; i < 9; ++i) jigsaw->StartingPositions.push_back({0.1f + 0.1f * float(i), 0.2f});
    for (int n = 1; n <= 9; ++n) {
        GameObject* piece = Place("Piece" + std::to_string(n), {0, 0, 0}, puzzle.transform());
        piece->AddComponent<PuzzlePiece>();
        Place("Label", {0, 0, 0}, piece->transform())
            ->AddComponent<engine::ScreenText>()
            ->SetText(std::to_string(n));
    }
}

// The word search: the grid hides the three phrases of kSearchPhrases,
// each along a row or a column.
void MakeWordSearch(GameObject& puzzle) {
    puzzle.AddComponent<engine::OverlayTexture>()->SetTexture(
        engine::Texture::Create("L3SearchBoard", 64, 48));
    auto* search = puzzle.AddComponent<WordSearchPuzzle>();
    // The literals join into one string of 36 letters, six to a row, so a cell's index is row * 6
    // + column. WALK starts in row 1, column 1, which is 7. A row of another length would shift
    // every index after it.
    search->Grid =
        "BREATH"
        "XWALKZ"
        "QKRELA"
        "TALKMP"
        "UVNOSY"
        "JDGHIC";
    search->m_5Action2Texture = engine::Texture::Create("L3SearchSolved", 64, 48);
    // BREATH along the first row, WALK along the second, TALK along the fourth.
    const std::vector<std::vector<int>> cells = {
        {0, 1, 2, 3, 4, 5}, {7, 8, 9, 10}, {18, 19, 20, 21}};
    // The cells and kSearchPhrases are both read at n - 1, so they must keep the same order.
    for (int n = 1; n <= 3; ++n) {
        GameObject* phrase = Place("Phrase" + std::to_string(n), {0, 0, 0}, puzzle.transform());
        phrase->AddComponent<PhraseScript>()->CorrectLetterIndex =
            cells[static_cast<std::size_t>(n - 1)];
        auto* text = phrase->AddComponent<engine::ScreenText>();
        text->SetText(kSearchPhrases[n - 1]);
        text->SetViewportPosition({0.1f, 0.7f - 0.1f * float(n)});
    }
}

}  // namespace

void MakePuzzleStations(GameObject& root) {
    auto* script = root.AddComponent<LevelThreeScript>();
    GameObject* stations = Place("TriGameHandler", {0, 0, 0});
    auto* handler = stations->AddComponent<L3TriGameHandler>();

    GameObject* reels = ui::Canvas(kPuzzles[0], 30)->gameObject();
    MakeReels(*reels->AddComponent<ThreeWordGame>());
    GameObject* jigsaw = Place(kPuzzles[1], {0, 0, 0});
    MakeJigsaw(*jigsaw);
    GameObject* search = Place(kPuzzles[2], {0, 0, 0});
    MakeWordSearch(*search);

    // The stations lie along the path past the lava rocks, far enough apart
    // that one puzzle's stand is outside the next one's set-off radius.
    float z = kFirstStationZ;
    int n = 1;
    // Puts the stations at z 66, 78 and 90. The look point lies three units beyond the stand along
    // x, so the player turns sideways to the path.
    for (GameObject* puzzle : {reels, jigsaw, search}) {
        const std::string station = "Station" + std::to_string(n);
        GameObject* trigger = Place(station + "Trigger", {0, 0, z});
        handler->m_Games.emplace_back(puzzle);
        handler->m_TriggerPos.emplace_back(trigger);
        handler->m_MoveToPos.emplace_back(Place(station + "Stand", {3, 1, z}));
        handler->m_LookAts.emplace_back(Place(station + "Look", {6, 1, z}));
        script->Triggers.push_back(trigger->transform());
        script->MiniGames.emplace_back(puzzle);
        z += kStationGap;
        ++n;
    }
    // The loop above left z past the last station, so it starts over for the birds.
    z = kFirstStationZ;
    // There are two birds for three stations, so m_Birds is one entry shorter than the handler's
    // other lists. Each hovers a unit above its station's look point and has a target eight units
    // higher and six back along the path.
    for (const char* name : kBirds) {
        GameObject* bird = Place(name, {6, 2, z});
        bird->AddComponent<FireSpritFlyAway>()->m_vTargetPosition = {6, 10, z - 6};
        handler->m_Birds.emplace_back(bird);
        z += kStationGap;
    }
}

}  // namespace level3
