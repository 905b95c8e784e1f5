#pragma once
// The nine-piece picture jigsaw: its pieces start in shuffled slots, and
// once all are in place the background flashes between its two pictures
// five times, faster each time, and the puzzle closes itself. Its runner
// polls bSolved.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Texture.h"
#include "engine/core/Types.h"
#include "game/levels/Links.h"

class JigSawPuzzle : public engine::Component, public PuzzleSolvedLink {
public:
    bool PuzzleSolved() override { return bSolved; }
    int NumOfJigSawPuzzle = 9;
    std::vector<engine::Vector2> StartingPositions;
    std::vector<engine::Vector2> CorrectPosition;
    engine::TexturePtr m_5jigsawbg;
    engine::TexturePtr m_5jigsawbg2;
    bool bSolved = false;
    bool m_bCheckPuzzle = true;
    bool m_bAnimatePuzzleClear = false;
    bool m_bAnimateRed = false;
    float m_fDelays = 0.7f;
    float m_fDelayElapsed = 0.f;
    int NumOfChanges = 5;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void ShowBackground(const engine::TexturePtr& picture);
};
