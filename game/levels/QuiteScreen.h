#pragma once
// The leave-the-programme screen a conversation can switch on: a short
// message, then pictures with ideas for other help, a Next from 6 s that
// shows the closing picture, and the end at 12 s. It hands control to
// nothing.

#include <string>

#include "engine/core/Component.h"
#include "engine/gui/GuiSkin.h"

class QuiteScreen : public engine::Component {
public:
    engine::GuiSkinPtr m_skin;
    float m_fStartTime = 0.f;
    std::string m_sQuiteText;
    bool m_bFinalImageDisplayed = false;

protected:
    void OnEnable() override;
    void OnGUI() override;
};
