/*
 * Keeps no stage counter: enabling stamps the start time, and OnGUI works out what to draw from
 * the seconds passed since then and one flag, which the Next button or the right arrow key sets.
 * After twelve seconds the component disables itself, whichever picture is showing.
 */
#include "game/levels/QuiteScreen.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(QuiteScreen);

void QuiteScreen::OnEnable() {
    m_sQuiteText =
        "\nOK, you said you'd like to leave TAVIK.\nThere are lots of other ways of dealing with "
        "feeling down.\nHere are some ideas.";
    m_fStartTime = float(engine::Time::time());
}

void QuiteScreen::OnGUI() {
    const float t = float(engine::Time::time()) - m_fStartTime;
    if (m_skin) engine::Gui::SetSkin(m_skin);
    // In front of the other immediate-mode screens.
    engine::Gui::SetDepth(-1);
    const float W = float(engine::Screen::width());
    const float H = float(engine::Screen::height());
    if (t > 0.f && t < 3.f) {
        engine::Gui::Label(engine::Rect(0, 0, W, H), "", "FullSizeDialogBox");
        engine::Gui::Label(engine::Rect(300, 0, 960, 530), m_sQuiteText);
    } else if (t > 3.f && !m_bFinalImageDisplayed) {
        m_sQuiteText.clear();
        engine::Gui::Label(engine::Rect(0, 0, 960, 600), "", "EndHelpRemainder");
    } else if (m_bFinalImageDisplayed) {
        engine::Gui::Label(engine::Rect(0, 0, 960, 600), "", "EndGreeting");
    }
    if (t > 6.f && !m_bFinalImageDisplayed) {
        // Placed by fractions of the screen, so it scales with the window: at 960 by 600 it sits
        // near (787, 469) and measures about 56 by 47.
        const bool next = engine::Gui::Button(
            engine::Rect(0.82f * W, 0.7813f * H, 0.0586f * W, 0.0781f * H), "",
            "dilogBoxNextButton");
        if (next || Global::arrowKey == "right") {
            // The arrow press is used up here so that it cannot count a second time; a click
            // leaves the stored key alone.
            if (!next) Global::arrowKey.clear();
            m_bFinalImageDisplayed = true;
        }
    }
    if (t > 12.f) SetEnabled(false);
}
