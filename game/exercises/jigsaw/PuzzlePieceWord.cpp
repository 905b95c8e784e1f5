/*
 * Moves one letter of the word puzzle with the pointer and settles it on release, either on its
 * target or back in its slot. JigSawPuzzleWord supplies both positions beforehand and reads
 * m_bCorrectPosition afterwards.
 */
#include "game/exercises/jigsaw/PuzzlePieceWord.h"

#include <glm/geometric.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenOverlays.h"
#include "game/exercises/jigsaw/PieceDrag.h"
#include "game/exercises/jigsaw/PuzzlePiece.h"

ENGINE_REGISTER_COMPONENT(PuzzlePieceWord);

namespace {
// In viewport units, and half the reach of a picture piece; a distance of exactly 0.05 is already
// too far.
constexpr float kSnapDistance = 0.05f;
constexpr int kPictureOfPieces = 9;

engine::ScreenText* TextOf(const engine::GameObject& letter) {
    auto texts = letter.GetComponentsInChildren<engine::ScreenText>(true);
    return texts.empty() ? nullptr : texts.front();
}
}  // namespace

std::string PuzzlePieceWord::Letter() const {
    engine::ScreenText* text = TextOf(*gameObject());
    return text ? text->text() : "";
}

void PuzzlePieceWord::Start() {
    if (engine::ScreenText* text = TextOf(*gameObject())) text->SetColor(engine::Color(0, 0, 0, 1));
}

void PuzzlePieceWord::Update() {
    engine::Transform& self = *transform();
    if (m_bCanClick && engine::Input::GetMouseButtonDown(0) && jigsaw::PointerOver(self)) {
        m_bOnFocus = true;
        // A picture jigsaw open at the same time must not take the drag.
        for (int n = 1; n <= kPictureOfPieces; ++n) {
            engine::GameObject* other = engine::GameObject::Find("Piece" + std::to_string(n));
            if (auto* piece = other ? other->GetComponent<PuzzlePiece>() : nullptr) piece->CanClick(false);
        }
    }
    if (m_bOnFocus) {
        // Cleared for as long as the letter is held, so only the drop below can mark it as placed.
        m_bCorrectPosition = false;
        jigsaw::SetLocalXY(self, jigsaw::PointerInViewport());
    }
    if (m_bOnFocus && engine::Input::GetMouseButtonUp(0)) {
        m_bOnFocus = false;
        // Without m_bHasPlace, a letter that was given no target would snap to the default (0, 0)
        // when dropped near that corner.
        if (m_bHasPlace && glm::distance(jigsaw::LocalXY(self), m_vCorrectPos) < kSnapDistance) {
            jigsaw::SetLocalXY(self, m_vCorrectPos);
            m_bCorrectPosition = true;
        } else {
            // Returns to the shuffled slot that JigSawPuzzleWord::Start recorded, not to where
            // this drag began.
            jigsaw::SetLocalXY(self, m_vStartPos);
        }
    }
}
