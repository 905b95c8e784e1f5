#pragma once
// The older, immediate-mode help page: nine rows of an icon and a line of
// help, and a Next button. It holds the player and the conversation while
// it shows.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Texture.h"
#include "engine/gui/GuiSkin.h"
#include "game/screens/OverlayHold.h"

class HelpTavik : public engine::Component {
public:
    std::array<engine::TexturePtr, 9> m_tRowIcons{};
    engine::GuiSkinPtr m_skin;

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    screens::ConversationHold m_hold;
};
