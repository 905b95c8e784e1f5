/*
 * Draws a timed slide show in OnGUI, working out the picture and title from the seconds since
 * enabling. Once the time is up it also draws Next, and a click or the right arrow switches this
 * component off and the guide's conversation back on.
 */
#include "game/exercises/skillscreens/L2RelexYourMusel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "game/conversation/TalkScenes.h"
#include "game/state/FontSizeManager.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(L2RelexYourMusel);

void L2RelexYourMusel::Start() {
    FontSizeManager::checkFontSize(m_skin);
}

void L2RelexYourMusel::OnEnable() {
    // Taking the time here rather than in Start makes each enabling begin again at the body
    // picture.
    m_fStartTime = engine::Time::time();
    m_displayedTexture = m_tBodyTexture0;
    m_sTitleName = "RELAXING YOUR MUSCLES.";
    m_talkScene = engine::FindOnObject<TalkScenes>("GUI");
}

void L2RelexYourMusel::OnGUI() {
    using engine::Gui;
    using engine::Rect;
    Gui::SetSkin(m_skin);
    Gui::SetDepth(-1);
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    Gui::Label(Rect(0, 0, w, h), "", "FullSizeDialogBox");

    const float t = engine::Time::time() - m_fStartTime;
    // The bounds are strict, so at exactly 3, 6 or 9 seconds the previous picture simply stays.
    // Past 12 no branch applies and the chest picture remains.
    if (t > 3 && t < 6) {
        m_displayedTexture = m_tArmTexture1;
        m_sTitleName = "Arms";
        engine::Log::Info("Display arm texture");
    } else if (t > 6 && t < 9) {
        m_displayedTexture = m_tLegsTexture2;
        m_sTitleName = "Legs";
        engine::Log::Info("Display legs texture");
    } else if (t > 9 && t < 12) {
        m_displayedTexture = m_tChestTexture3;
        m_sTitleName = "Back and chest";
        engine::Log::Info("Display legs texture");
    }
    // Pixel places, not scaled to the screen.
    Gui::Label(Rect(400, -200, 960, 530), m_sTitleName);
    Gui::Label(Rect(220, 20, 960, 530), m_displayedTexture);

    if (t <= 12) return;
    const bool clicked = Gui::Button(Rect(0.82f * w, 0.7813f * h, 0.0586f * w, 0.0781f * h), "",
                                     "dilogBoxNextButton");
    if (!clicked && Global::arrowKey != "right") return;
    // Cleared so that the same key press is not read again as Next by the resumed conversation.
    Global::arrowKey.clear();
    SetEnabled(false);
    if (m_talkScene) {
        m_talkScene->SetEnabled(true);
        m_talkScene->SetCurrentDialogue("L2GuideScene32");
    }
}
