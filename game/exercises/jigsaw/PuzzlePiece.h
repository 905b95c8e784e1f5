#pragma once
// A piece of the picture jigsaw ("Piece1".."Piece9" below the puzzle): the
// player picks it with the pointer and drags it; dropped near its place it
// snaps in, anywhere else it stays where it was dropped.

#include "engine/core/Component.h"
#include "engine/core/Types.h"

class PuzzlePiece : public engine::Component {
public:
    engine::Vector2 m_vCorrectPos{0, 0};
    bool m_bOnFocus = false;
    bool m_bCanClick = true;
    bool m_bCorrectPosition = false;

    void CanClick(bool canClick) { m_bCanClick = canClick; }
    void SetCorrectPos(float x, float y) { m_vCorrectPos = {x, y}; }
    bool IsFocused() const { return m_bOnFocus; }

protected:
    void Start() override;
    void Update() override;
};
