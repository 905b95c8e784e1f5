#pragma once
// The older BLINC letters game, drawn with the immediate-mode GUI: the same
// five letters dragged onto a row of places, the tip of the letter under the
// pointer, and a Next button once all five are placed. The live game is the
// "L3DragAndDropBlinc" screen template; nothing switches this one on.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Texture.h"
#include "engine/core/Types.h"
#include "engine/gui/GuiSkin.h"

class L3DragAndDropBlinc : public engine::Component {
public:
    engine::GuiSkinPtr m_skin;
    engine::TexturePtr m_letterB, m_letterL, m_letterI, m_letterN, m_letterC;
    engine::TexturePtr m_wordBLINC;
    engine::TexturePtr m_tConversationBackground;
    // Whole screen factors (integer division), as the layout was drawn for them.
    static inline int m_iScreenHeightFactor = 1;
    static inline int m_iScreenWidthFactor = 1;
    float m_collisiondimension = 10.f;

    struct Letter {
        engine::Vector2 position{0, 0};
        engine::Vector2 start{0, 0};
        bool placed = false;
    };
    // B, L, I, N, C, in the GUI's space.
    std::array<Letter, 5> m_letters{};
    // The letter being dragged, -1 for none.
    int m_iDragged = -1;
    std::string m_sHoverText = "...";

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    engine::Rect LetterRect(int letter) const;
    engine::Rect DestinationRect(int place) const;
    const engine::TexturePtr& Texture(int letter) const;
    bool AllPlaced() const;
};
