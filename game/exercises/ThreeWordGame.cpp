/*
 * Keeps a current word index per reel, moved by the click handlers, and has Update paint the reels
 * and test for the solution. Once all reels are right, Update starts the animation and counts up
 * to solveLag; IsDone then closes the object. SettingButton::onPuzzleGUI is a static flag shared
 * with other puzzles and stays set while this one is enabled.
 */
#include "game/exercises/ThreeWordGame.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/screens/SettingButton.h"

ENGINE_REGISTER_COMPONENT(ThreeWordGame);

namespace {

const engine::Color kRightColour(0.f, 0.196f, 0.f, 1.f);
const engine::Color kWrongColour(0.196f, 0.196f, 0.196f, 1.f);

int WordCount(const Reel& reel) { return int(reel.words.size()); }

}  // namespace

void ThreeWordGame::OnEnable() { SettingButton::onPuzzleGUI = true; }

void ThreeWordGame::OnDisable() { SettingButton::onPuzzleGUI = false; }

void ThreeWordGame::Start() {
    for (Reel& reel : reels) reel.currentWord = reel.startWord;
}

void ThreeWordGame::UpClicked(int i) {
    if (i < 0 || i >= int(reels.size()) || reels[i].words.empty()) return;
    Reel& reel = reels[i];
    reel.currentWord = (reel.currentWord + 1) % WordCount(reel);
}

void ThreeWordGame::DownClicked(int i) {
    if (i < 0 || i >= int(reels.size()) || reels[i].words.empty()) return;
    Reel& reel = reels[i];
    // Adding the count first keeps the remainder from going negative: with 5 words, index 0 gives
    // (0 + 5 - 1) % 5 = 4, the last word.
    reel.currentWord = (reel.currentWord + WordCount(reel) - 1) % WordCount(reel);
}

bool ThreeWordGame::AllRight() const {
    for (const Reel& reel : reels) {
        if (reel.currentWord != reel.rightWord) return false;
    }
    return true;
}

void ThreeWordGame::Update() {
    for (Reel& reel : reels) {
        // A reel skipped here is not painted, but AllRight still counts it.
        if (!reel.wordText || reel.currentWord < 0 || reel.currentWord >= WordCount(reel)) continue;
        reel.wordText->SetText(reel.words[reel.currentWord]);
        reel.wordText->SetColor(reel.currentWord == reel.rightWord ? kRightColour : kWrongColour);
    }
    // Turning a reel away from its right word pauses the counter without resetting it.
    if (!AllRight()) return;
    if (!animationPlaying) {
        animationPlaying = true;
        if (auto* animator = GetComponent<engine::Animator>()) animator->Play("ThreePuzzleSolved");
    }
    solveCounter += engine::Time::deltaTime();
    if (solveCounter >= solveLag) animationDone = true;
}

bool ThreeWordGame::IsDone() {
    // Nothing in this class clears animationDone, so the reels are tested again in case one was
    // turned after the lag ran out.
    if (!animationDone || !AllRight()) return false;
    SettingButton::onPuzzleGUI = false;
    gameObject()->SetActive(false);
    return true;
}
