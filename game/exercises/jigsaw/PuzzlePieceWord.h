#pragma once
// A letter of the letter jigsaw ("Piece1".. below the puzzle): picked and
// dragged like a picture piece; dropped near its place it snaps in,
// anywhere else it goes back to its start slot.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Types.h"

class PuzzlePieceWord : public engine::Component {
public:
    engine::Vector2 m_vCorrectPos{0, 0};
    engine::Vector2 m_vStartPos{0, 0};
    bool m_bOnFocus = false;
    bool m_bCanClick = true;
    bool m_bCorrectPosition = false;
    bool m_bMovement = true;
    // False for a letter that has no place in the word: it never snaps in.
    bool m_bHasPlace = false;

    void SetCorrectPos(float x, float y) {
        m_vCorrectPos = {x, y};
        m_bHasPlace = true;
    }
    void SetStartPos(float x, float y) { m_vStartPos = {x, y}; }
    bool IsFocused() const { return m_bOnFocus; }
    void CanClick(bool canClick) { m_bCanClick = canClick; }
    // The letter its text shows; "" without a text.
    std::string Letter() const;

protected:
    void Start() override;
    void Update() override;
};
