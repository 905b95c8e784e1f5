#pragma once
// A phrase to find in the word search ("Phrase1".."Phrase3"): the grid cells
// it is made of, each covered once the player clicks it. With every cell
// covered the phrase is clear and its text turns green.

#include <vector>

#include "engine/core/Component.h"

class PhraseScript : public engine::Component {
public:
    std::vector<int> CorrectLetterIndex;
    std::vector<bool> LettersCovered;
    bool m_bClear = false;

    // Covers the first uncovered entry for the cell; false when the phrase
    // has no such cell left to cover.
    bool CheckLetter(int cell);

protected:
    void Start() override;
    void Update() override;
};
