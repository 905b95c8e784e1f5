/*
 * Lays out the picture jigsaw, watches for the solution and plays the closing. Start gives each
 * piece a shuffled slot and its target; from then on the pieces move themselves, and Update polls
 * their m_bCorrectPosition flags. Once all are home, Update stops checking and counts down
 * background changes until it deactivates its own object. It also decides each frame which pieces
 * may be picked.
 */
#include "game/exercises/jigsaw/JigSawPuzzle.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenOverlays.h"
#include "game/exercises/jigsaw/PieceDrag.h"
#include "game/exercises/jigsaw/PuzzlePiece.h"
#include "game/screens/SettingButton.h"

ENGINE_REGISTER_COMPONENT(JigSawPuzzle);

namespace {

PuzzlePiece* PieceOf(const engine::Transform& puzzle, int number) {
    engine::GameObject* piece = jigsaw::Piece(puzzle, number);
    return piece ? piece->GetComponent<PuzzlePiece>() : nullptr;
}

}  // namespace

void JigSawPuzzle::OnEnable() { SettingButton::onPuzzleGUI = true; }

void JigSawPuzzle::OnDisable() { SettingButton::onPuzzleGUI = false; }

void JigSawPuzzle::Start() {
    // Only the starting slots are shuffled. CorrectPosition keeps its order, so entry i stays the
    // target of Piece i + 1.
    jigsaw::ShuffleSlots(StartingPositions, NumOfJigSawPuzzle);
    for (int i = 0; i < NumOfJigSawPuzzle; ++i) {
        PuzzlePiece* piece = PieceOf(*transform(), i + 1);
        if (!piece || i >= int(StartingPositions.size()) || i >= int(CorrectPosition.size())) {
            engine::Log::Error("<JigSawPuzzle_Error>: no piece or slot for Piece" + std::to_string(i + 1));
            continue;
        }
        jigsaw::SetLocalXY(*piece->transform(), StartingPositions[i]);
        piece->SetCorrectPos(CorrectPosition[i].x, CorrectPosition[i].y);
    }
}

void JigSawPuzzle::Update() {
    if (m_bCheckPuzzle) {
        bSolved = true;
        for (int n = 1; n <= NumOfJigSawPuzzle; ++n) {
            PuzzlePiece* piece = PieceOf(*transform(), n);
            // A missing piece counts as unsolved, so a gap in the numbering keeps the puzzle open.
            if (!piece || !piece->m_bCorrectPosition) bSolved = false;
        }
        if (bSolved) {
            // From here on bSolved is not recomputed, so lifting a piece during the flashing
            // cannot take it back.
            m_bCheckPuzzle = false;
            m_bAnimatePuzzleClear = true;
            ShowBackground(m_5jigsawbg2);
        }
    }
    if (m_bAnimatePuzzleClear) {
        m_fDelayElapsed += engine::Time::deltaTime();
        if (m_fDelayElapsed >= m_fDelays) {
            ShowBackground(m_bAnimateRed ? m_5jigsawbg2 : m_5jigsawbg);
            m_fDelayElapsed = 0.f;
            m_bAnimateRed = !m_bAnimateRed;
            --NumOfChanges;
            // With the defaults the waits run 0.7, 0.6, 0.5, 0.4 and 0.3 s, about 2.5 s in all.
            m_fDelays -= 0.1f;
            if (NumOfChanges <= 0) {
                m_bAnimatePuzzleClear = false;
                SettingButton::onPuzzleGUI = false;
                gameObject()->SetActive(false);
                return;
            }
        }
    }
    // Only a held piece stays clickable, so that one drag moves one piece.
    PuzzlePiece* held = nullptr;
    for (int n = 1; n <= NumOfJigSawPuzzle && !held; ++n) {
        PuzzlePiece* piece = PieceOf(*transform(), n);
        if (piece && piece->IsFocused()) held = piece;
    }
    for (int n = 1; n <= NumOfJigSawPuzzle; ++n) {
        // With nothing held this makes the pieces clickable again, undoing the CanClick(false) a
        // picked piece sent to the others.
        if (PuzzlePiece* piece = PieceOf(*transform(), n)) piece->CanClick(!held || piece == held);
    }
}

void JigSawPuzzle::ShowBackground(const engine::TexturePtr& picture) {
    if (auto* background = GetComponent<engine::OverlayTexture>()) background->SetTexture(picture);
}
