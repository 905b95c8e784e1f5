#pragma once
// The shield exercises in which the player drags skill phrases from the
// screen onto the pieces of the 3D shield where they belong: level 1 with
// two phrases, level 5 with four. A piece takes only its own phrase; Next
// shows once every phrase is placed. What a level does differently is its
// row (DragDropShield.cpp).

#include <array>
#include <vector>

#include "engine/core/Texture.h"
#include "engine/core/Types.h"
#include "engine/gui/GuiSkin.h"
#include "game/exercises/DraggableObject.h"
#include "game/exercises/shield/ShieldScreen.h"

struct DropShieldRow;

namespace engine {
class Transform;
}

class ShieldDropExercise : public ShieldComponent {
public:
    // Per piece, the word index of the phrase that belongs there; -1: none.
    const std::array<int, kShieldSkills> m_correctIndex;
    // The look of the piece under the dragged phrase.
    engine::TexturePtr colourFrameTexture;

    // Records the piece as placed and answers true when the phrase was let go
    // this frame over a piece that takes it; false otherwise, changing nothing.
    bool DestinationDrop(engine::Transform* hit, int piece, int word);
    void UpdateCurrentSceneName();

protected:
    explicit ShieldDropExercise(const DropShieldRow& row);

    // Before the phrases' drag elements, so that a drop is seen in the frame
    // of its release while the phrase still counts as dragged.
    int ExecutionOrder() const override { return -1; }
    void OnEnable() override;
    void Update() override;
    void OnGUI() override;

private:
    void Open();
    void DragAndDrop();
    void TakeNext();

    const DropShieldRow& m_row;
};

// Level 1: breathing and spotting the Gnats, after "GuideScene29".
class DragDropShield final : public ShieldDropExercise {
public:
    DragDropShield();
    // The two phrases by word index; only their words are shown.
    const std::array<DraggableObject, 2> m_wordsRects;
};

// Level 5: the four skills of the last levels, after "L5GuideScene9".
class L5DragDropShield final : public ShieldDropExercise {
public:
    L5DragDropShield();
    engine::GuiSkinPtr m_skin;

protected:
    void Start() override;
};
