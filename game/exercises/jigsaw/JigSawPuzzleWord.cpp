/*
 * Deals the letters of a word into shuffled slots, tells each letter where it belongs and closes
 * the puzzle once all are home. Start works in two passes, first slots and then targets; the
 * letters then handle their own dragging, and Update reads only their m_bCorrectPosition flags.
 */
#include "game/exercises/jigsaw/JigSawPuzzleWord.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenOverlays.h"
#include "game/exercises/jigsaw/PieceDrag.h"
#include "game/exercises/jigsaw/PuzzlePieceWord.h"

ENGINE_REGISTER_COMPONENT(JigSawPuzzleWord);

namespace {

constexpr float kLetterDepth = 0.5f;

PuzzlePieceWord* LetterOf(const engine::Transform& puzzle, int number) {
    engine::GameObject* letter = jigsaw::Piece(puzzle, number);
    return letter ? letter->GetComponent<PuzzlePieceWord>() : nullptr;
}

}  // namespace

void JigSawPuzzleWord::Start() {
    const int count = int(StartingPositions.size());
    jigsaw::ShuffleSlots(StartingPositions, count);
    const std::vector<std::string> word = jigsaw::Characters(CorrectWord);
    for (int i = 0; i < count; ++i) {
        PuzzlePieceWord* letter = LetterOf(*transform(), i + 1);
        if (!letter) continue;
        const engine::Vector2 slot = StartingPositions[i];
        // Dragging goes through SetLocalXY, which keeps z, so this depth lasts.
        letter->transform()->SetLocalPosition({slot.x, slot.y, kLetterDepth});
        letter->SetStartPos(slot.x, slot.y);
    }
    for (int i = 0; i < count; ++i) {
        PuzzlePieceWord* letter = LetterOf(*transform(), i + 1);
        if (!letter) continue;
        const std::vector<std::string> shown = jigsaw::Characters(letter->Letter());
        // The index counts characters, not bytes: in "éta" the letter "t" gets k = 1 although its
        // byte offset is 2. Only the first character of the letter's text is compared.
        const auto at = shown.empty() ? word.end() : std::find(word.begin(), word.end(), shown.front());
        const auto k = std::size_t(at - word.begin());
        if (at == word.end() || k >= CorrectPosition.size()) {
            // Left without a place: it always goes back to its slot.
            engine::Log::Error("<JigSawPuzzleWord_Error>: letter \"" + letter->Letter() +
                               "\" has no place in the word");
            continue;
        }
        letter->SetCorrectPos(CorrectPosition[k].x, CorrectPosition[k].y);
    }
}

void JigSawPuzzleWord::Update() {
    bool all = false;
    // Counts up until a number is missing, so letters must be numbered without gaps. The first
    // letter seeds the result; without letters it stays false and the puzzle does not finish.
    for (int n = 1;; ++n) {
        PuzzlePieceWord* letter = LetterOf(*transform(), n);
        if (!letter) break;
        all = n == 1 ? letter->m_bCorrectPosition : all && letter->m_bCorrectPosition;
    }
    m_bFinished = all;
    // Lifting a letter during the wait makes m_bFinished false again: the timer pauses and later
    // goes on from what was left.
    if (!m_bFinished) return;
    if (auto* background = GetComponent<engine::OverlayTexture>()) background->SetTexture(m_6perpsectivebg2);
    m_fTimer -= engine::Time::deltaTime();
    if (m_fTimer <= 0.f) {
        m_bSolved = true;
        gameObject()->SetActive(false);
    }
}
