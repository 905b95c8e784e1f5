#pragma once
// The contents of the small puzzles a level opens: the word reels with their
// buttons, the picture and letter jigsaws with their pieces, and the word
// search with its phrases. Each builder fills an inactive puzzle object that
// carries the puzzle's component; the level's runner activates it.

#include <array>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace puzzles {

struct ReelWords {
    std::vector<std::string> words;
    int rightWord = 0;
};

// Three reels, each with its word and an up and a down button
// ("ReelUp1", "ReelDown1", "ReelWord1" .. "ReelWord3").
void FillReels(engine::GameObject& puzzle, const std::array<ReelWords, 3>& reels);

// Nine numbered pieces "Piece1".."Piece9": their places make a three by
// three picture above the row of slots they start in.
void FillPictureJigsaw(engine::GameObject& puzzle);

// One piece per letter of the word (its letters all different), placed in
// a row above the row of slots they start in.
void FillLetterJigsaw(engine::GameObject& puzzle, const std::string& word);

// A 6 x 6 grid of letters, row by row, and the three phrases hidden in it,
// each its text and its cells.
struct Phrase {
    std::string text;
    std::vector<int> cells;
};
void FillWordSearch(engine::GameObject& puzzle, const std::string& grid,
                    const std::array<Phrase, 3>& phrases);

}  // namespace puzzles
