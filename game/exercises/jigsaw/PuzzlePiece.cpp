/*
 * Lets the player pick, drag and drop one picture piece, all within Update. The piece keeps its
 * own state; the puzzle sets its target and reads back its focus and whether it is in place.
 */
#include "game/exercises/jigsaw/PuzzlePiece.h"

#include <glm/geometric.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenOverlays.h"
#include "game/exercises/jigsaw/PieceDrag.h"

ENGINE_REGISTER_COMPONENT(PuzzlePiece);

namespace {
constexpr float kSnapDistance = 0.1f;
constexpr int kPieces = 9;
}  // namespace

void PuzzlePiece::Start() {
    for (auto* text : gameObject()->GetComponentsInChildren<engine::ScreenText>())
        text->SetColor(engine::Color(0, 0, 0, 1));
}

void PuzzlePiece::Update() {
    engine::Transform& self = *transform();
    if (m_bCanClick && engine::Input::GetMouseButtonDown(0) && jigsaw::PointerOver(self)) {
        // A lifted piece no longer counts as placed until it is dropped near its target again.
        m_bCorrectPosition = false;
        m_bOnFocus = true;
        if (engine::Transform* puzzle = self.parent()) {
            for (int n = 1; n <= kPieces; ++n) {
                engine::GameObject* other = jigsaw::Piece(*puzzle, n);
                auto* piece = other ? other->GetComponent<PuzzlePiece>() : nullptr;
                // Locks the others at once, since those updated later in this frame would see the
                // same press and overlapping pieces would move together.
                if (piece && piece != this) piece->CanClick(false);
            }
        }
    }
    // Must come before the release check, so that the drop is measured from the pointer's latest
    // position.
    if (m_bOnFocus) jigsaw::SetLocalXY(self, jigsaw::PointerInViewport());
    if (m_bOnFocus && engine::Input::GetMouseButtonUp(0)) {
        m_bOnFocus = false;
        if (glm::distance(jigsaw::LocalXY(self), m_vCorrectPos) < kSnapDistance) {
            jigsaw::SetLocalXY(self, m_vCorrectPos);
            m_bCorrectPosition = true;
        }
    }
}
