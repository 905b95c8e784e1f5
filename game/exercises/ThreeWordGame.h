#pragma once
// A puzzle of three word reels, each turned with its up and down buttons;
// it is solved when every reel shows its right word. Its runner (a level's
// puzzle station or minigame door) activates the object and polls IsDone,
// which closes the puzzle once the solved animation has had its time.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/levels/Links.h"

struct Reel {
    std::vector<std::string> words;
    int rightWord = 0;
    int startWord = 0;
    engine::Ref<engine::Text> wordText;
    int currentWord = 0;
};

class ThreeWordGame : public engine::Component, public PuzzleSolvedLink {
public:
    bool PuzzleSolved() override { return IsDone(); }
    std::vector<Reel> reels;
    float solveLag = 1.5f;
    float solveCounter = 0.f;
    bool animationPlaying = false;
    bool animationDone = false;

    // Bound to the reels' buttons; a reel number out of range does nothing.
    void UpClicked(int reel);
    void DownClicked(int reel);
    // True once the solved animation has run out with every reel still
    // right; the puzzle then closes itself.
    bool IsDone();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    bool AllRight() const;
};
