/*
 * Draws the letter grid as immediate-mode buttons and passes each click on as a cell number to the
 * phrases. OnGUI draws and handles clicks in one pass, and ClearedLetters remembers the cells that
 * some phrase accepted, which only changes their style. The solution is judged apart from that:
 * Update reads m_bClear from each phrase and, when all are set, runs the end timer.
 */
#include "game/exercises/WordSearchPuzzle.h"

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gui/Gui.h"
#include "engine/render/ScreenOverlays.h"
#include "game/exercises/PhraseScript.h"
#include "game/exercises/jigsaw/PieceDrag.h"
#include "game/screens/SettingButton.h"

ENGINE_REGISTER_COMPONENT(WordSearchPuzzle);

namespace {
constexpr int kClearedStyle = 37;
constexpr int kLetterStyle = 6;
}  // namespace

// The rectangle is worked out once, from the screen size at construction: 1000 x 800 pixels give a
// left edge of 313.5, a top of 140 and a size of 429 x 536.
WordSearchPuzzle::WordSearchPuzzle()
    : BlockLeft(0.3135f * float(engine::Screen::width())),
      BlockTop(0.175f * float(engine::Screen::height())),
      BlockWidth(0.429f * float(engine::Screen::width())),
      BlockHeight(0.67f * float(engine::Screen::height())) {}

void WordSearchPuzzle::Awake() {
    if (Particles) Particles->SetActive(true);
}

void WordSearchPuzzle::OnEnable() { SettingButton::onPuzzleGUI = true; }

void WordSearchPuzzle::OnDisable() { SettingButton::onPuzzleGUI = false; }

// Looks for a child of that name first and then falls back to GameObject::Find. The result is null
// when no object or no PhraseScript turns up, so callers have to test it.
PhraseScript* WordSearchPuzzle::Phrase(int number) const {
    const std::string name = "Phrase" + std::to_string(number);
    engine::Transform* child = transform()->Find(name);
    engine::GameObject* phrase = child ? child->gameObject() : engine::GameObject::Find(name);
    return phrase ? phrase->GetComponent<PhraseScript>() : nullptr;
}

void WordSearchPuzzle::Start() {
    for (int n = 1; n <= NumOfPhrase; ++n) {
        PhraseScript* phrase = Phrase(n);
        if (!phrase) continue;
        for (auto* text : phrase->gameObject()->GetComponentsInChildren<engine::ScreenText>(true))
            text->SetColor(engine::Color(0, 0, 0, 1));
    }
}

void WordSearchPuzzle::OnGUI() {
    const std::vector<std::string> letters = jigsaw::Characters(Grid);
    const float cellWidth = BlockWidth / float(GridWidth);
    const float cellHeight = BlockHeight / float(GridHeight);
    for (int r = 0; r < GridHeight; ++r) {
        for (int c = 0; c < GridWidth; ++c) {
            // Cells are numbered row by row from 0: at width 6, row 2 and column 3 give 2 * 6 + 3
            // = 15. Letters, ClearedLetters and CheckLetter all use this number.
            const int cell = r * GridWidth + c;
            // ClearedLetters has a fixed size of 36, so drawing stops here when the grid is set
            // larger. A Grid text that is too short only leaves blank buttons.
            if (cell >= int(ClearedLetters.size())) return;
            const std::string letter = cell < int(letters.size()) ? letters[cell] : "";
            const engine::Rect rect(BlockLeft + c * cellWidth, BlockTop + r * cellHeight, cellWidth, cellHeight);
            const int styleIndex = ClearedLetters[cell] ? kClearedStyle : kLetterStyle;
            static const engine::GuiStyle kPlain{"button"};
            const engine::GuiStyle& style =
                Skin && styleIndex < int(Skin->customStyles.size()) ? Skin->customStyles[styleIndex] : kPlain;
            if (!engine::Gui::Button(rect, letter, style)) continue;
            // The loop goes on after a hit because crossing phrases can share a cell.
            for (int n = 1; n <= NumOfPhrase; ++n) {
                PhraseScript* phrase = Phrase(n);
                if (phrase && phrase->CheckLetter(cell)) ClearedLetters[cell] = true;
            }
        }
    }
}

void WordSearchPuzzle::Update() {
    // Recomputed each frame; a puzzle with no phrases, or with one that cannot be found, does not
    // count as solved.
    allclear = NumOfPhrase > 0;
    for (int n = 1; n <= NumOfPhrase; ++n) {
        PhraseScript* phrase = Phrase(n);
        if (!phrase || !phrase->m_bClear) allclear = false;
    }
    if (!allclear) return;
    if (auto* background = GetComponent<engine::OverlayTexture>()) background->SetTexture(m_5Action2Texture);
    m_fEndTimer -= engine::Time::deltaTime();
    if (m_fEndTimer <= 0.f) {
        SettingButton::onPuzzleGUI = false;
        // allclear stays true after the object is switched off, so PuzzleSolved still gives the
        // right answer to a later poll.
        gameObject()->SetActive(false);
    }
}
