/*
 * Tracks which cells of a phrase have been found. CheckLetter ticks off entries, and Update
 * notices when none is left and recolours the texts once.
 */
#include "game/exercises/PhraseScript.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/ScreenOverlays.h"

ENGINE_REGISTER_COMPONENT(PhraseScript);

void PhraseScript::Start() {
    LettersCovered.assign(CorrectLetterIndex.size(), false);
}

bool PhraseScript::CheckLetter(int cell) {
    // Keeps flags already set and adds unset ones if the list has grown.
    LettersCovered.resize(CorrectLetterIndex.size(), false);
    for (std::size_t i = 0; i < CorrectLetterIndex.size(); ++i) {
        // A repeated cell needs one call per entry: with cells 4, 7, 4 the first call for 4 covers
        // entry 0, the second entry 2, and a third returns false.
        if (CorrectLetterIndex[i] == cell && !LettersCovered[i]) {
            LettersCovered[i] = true;
            return true;
        }
    }
    return false;
}

void PhraseScript::Update() {
    // An empty list must stop here, since all_of is true for an empty range and would clear the
    // phrase at once.
    if (m_bClear || LettersCovered.empty()) return;
    if (!std::all_of(LettersCovered.begin(), LettersCovered.end(), [](bool c) { return c; })) return;
    m_bClear = true;
    for (auto* text : gameObject()->GetComponentsInChildren<engine::ScreenText>(true))
        text->SetColor(engine::Color(0.f, 0.431f, 0.f, 1.f));
}
