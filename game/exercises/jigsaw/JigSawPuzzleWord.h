#pragma once
// The letter jigsaw: its letters start in shuffled slots and are dropped
// onto their places in CorrectWord; once every letter is in place the
// background shows the solved picture and, 2 s later, m_bSolved is set and
// the puzzle closes itself. It leaves the settings button alone.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Texture.h"
#include "engine/core/Types.h"
#include "game/levels/Links.h"

class JigSawPuzzleWord : public engine::Component, public PuzzleSolvedLink {
public:
    bool PuzzleSolved() override { return m_bSolved; }
    std::vector<engine::Vector2> StartingPositions;
    std::vector<engine::Vector2> CorrectPosition;
    // Its letters are all different.
    std::string CorrectWord;
    engine::TexturePtr m_6perpsectivebg2;
    bool m_bFinished = false;
    bool m_bSolved = false;
    float m_fTimer = 2.f;

protected:
    void Start() override;
    void Update() override;
};
