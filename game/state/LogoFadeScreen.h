#pragma once
// The fade fields of the start-up logo screens and of the level-number
// screen (each screen its own copy), and the client they hold.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gui/GuiSkin.h"

class CapturedDataInput;

class LogoFadeScreen : public engine::Component {
public:
    // Styles "LevelNumberScreen" and "Label".
    engine::GuiSkinPtr m_skin;
    bool m_bLogoFadeInStart = true;
    // Game time at which the screen was enabled.
    float m_fFadeInStartTime = 0.f;
    // Game time at which the fade-in ended.
    float m_fLogoStayTime = 0.f;
    // The fade-out has not started yet.
    bool m_bLogoFadeOutStart = true;
    float m_fFadeOutTime = 0.f;
    float m_fFadeInLogoAlpha = 0.f;
    float m_fFadeOutLogoAlpha = 1.f;
    bool m_bScriptIsKilled = false;
    engine::Ref<CapturedDataInput> instance;

protected:
    // The web-service client on "CapturedDataInputHolder".
    void FindClient();
    // Every enabling restarts the clock of the fade.
    void OnEnable() override;
};

// The start-up logo screen on "GUI", switched together with the start-up sync.
class LogosScreen : public LogoFadeScreen {
protected:
    void Start() override { FindClient(); }
};

// A second holder of the logo's fade fields.
class TavikLogoScreen : public LogoFadeScreen {
public:
    bool m_bGotTokenDone = false;

protected:
    void Start() override { FindClient(); }
};
