#pragma once
// The older, immediate-mode settings page: background music and left-handed
// controls as picture buttons, three link lines, and a Next button once the
// scene has been loaded for 2 s. It holds the player and the conversation
// while it shows.

#include "engine/core/Component.h"
#include "engine/core/Texture.h"
#include "engine/gui/GuiSkin.h"
#include "game/screens/OverlayHold.h"

class SettingsScreen : public engine::Component {
public:
    engine::TexturePtr m_ButtonOn, m_ButtonOff, m_UIControl, m_AcelaratorImage;
    engine::GuiSkinPtr m_skin;

    static void SetMobileController();
    static void SetAudioListener() {}

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    screens::ConversationHold m_hold;
};
