/*
 * Draws the level caption through a timed sequence in OnGUI and then hands over in Finish. The
 * fade fields carry the state from pass to pass: the fade-in keeps pushing the stay time forward,
 * the stay runs out, and the fade-out's zero alpha triggers Finish. Finish changes the label size,
 * enables the components that follow and disables this one.
 */
#include "game/state/LevelNumScreen.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "game/state/Global.h"
#include "game/state/SavePointCodes.h"

ENGINE_REGISTER_COMPONENT(LevelNumScreen);

using engine::Log;

namespace {

// Alpha per second of the fades: each takes 1 / 0.3 s.
constexpr float kFadeRate = 0.3f;
constexpr float kStaySeconds = 2.f;
constexpr int kLevelFontSize = 150;

// Clamping makes the end exact: after 1 / 0.3 s t is 1 and the result equals `to`, which the ==
// tests in OnGUI rely on. One second into a fade from 0 to 1 the result is 0.3.
float Fade(float from, float to, float elapsed) {
    const float t = std::clamp(elapsed * kFadeRate, 0.f, 1.f);
    return from + (to - from) * t;
}

void SetGuiAlpha(float alpha) {
    engine::Color c = engine::Gui::color();
    c.a = alpha;
    engine::Gui::SetColor(c);
}

}  // namespace

void LevelNumScreen::Awake() {
    FindClient();
}

void LevelNumScreen::OnEnable() {
    LogoFadeScreen::OnEnable();
    m_bLoggedThisShowing = false;
    if (!Global::loadedSavePoint.empty()) {
        Log::Info("Loading Save Point");
        game::savepoints::LoadSavePointScene(game::savepoints::LevelLoad::AtOnce);
    }
}

void LevelNumScreen::OnGUI() {
    if (m_bScriptIsKilled) return;
    engine::Gui::SetSkin(m_skin);
    engine::Gui::SetDepth(-2);
    const float now = engine::Time::time();

    if (m_bLogoFadeInStart) {
        m_fFadeInLogoAlpha = Fade(0.f, 1.f, now - m_fFadeInStartTime);
        SetGuiAlpha(m_fFadeInLogoAlpha);
        // Moved on at every pass of the fade-in, so the two seconds of stay count from its end.
        m_fLogoStayTime = now;
        if (m_fFadeInLogoAlpha == 1.f) {
            m_fLogoStayTime = now;
            m_bLogoFadeInStart = false;
        }
    }
    // m_bLogoFadeOutStart is true while the fade-out is still to come. The first pass beyond the
    // stay stores the start time and clears the flag; from then on the second half of the test
    // keeps the fade running.
    if (now - m_fLogoStayTime > kStaySeconds || !m_bLogoFadeOutStart) {
        if (m_bLogoFadeOutStart) {
            m_fFadeOutTime = now;
            m_bLogoFadeOutStart = false;
        }
        m_fFadeOutLogoAlpha = Fade(1.f, 0.f, now - m_fFadeOutTime);
        SetGuiAlpha(m_fFadeOutLogoAlpha);
    }

    const float w = float(engine::Screen::width());
    const float h = float(engine::Screen::height());
    engine::Gui::Label(engine::Rect(0, 0, w, h), "", "LevelNumberScreen");
    if (engine::GuiStyle* label = m_skin ? m_skin->FindStyle("Label") : nullptr) {
        // The style belongs to the skin, so this size outlasts the pass; Finish sets another one
        // when the screen ends.
        label->fontSize = kLevelFontSize;
    } else if (!m_bLoggedThisShowing) {
        Log::Error("ERROR - Something about a label");
    }
    if (!m_bLoggedThisShowing) {
        Log::Info("Screen dpi: " + std::to_string(engine::Screen::dpi()));
        m_bLoggedThisShowing = true;
    }
    engine::Gui::Label(engine::Rect(450 * Global::ScreenWidth_Factor, 358 * Global::ScreenHeight_Factor,
                                    773 * Global::ScreenWidth_Factor, 128 * Global::ScreenHeight_Factor),
                       "Level " + std::to_string(Global::CurrentLevelNumber()));

    if (m_fFadeOutLogoAlpha == 0.f) Finish();
}

void LevelNumScreen::Finish() {
    // Makes a further OnGUI pass return at once, so the caption is not drawn and Finish is not run
    // again.
    m_bScriptIsKilled = true;
    if (engine::Component* sync = gameObject()->GetComponent("LogoBackgroundScreen"))
        sync->SetEnabled(false);
    // The cast drops the fraction: a factor of 1.3 gives 20.8, so the size becomes 20.
    if (engine::GuiStyle* label = m_skin ? m_skin->FindStyle("Label") : nullptr)
        label->fontSize = int(Global::DPI_Factor * 16);
    const bool inGuideScene = engine::SceneManager::GetActiveScene().name == "GuideScene";
    // With levelComplete set, level 3 starts the conversation even while a save point is held; at
    // level 1 the save point has to be empty.
    const bool finishedLevel = Global::levelComplete && Global::CurrentLevelNumber() != 1;
    if (inGuideScene && (finishedLevel || Global::loadedSavePoint.empty())) {
        Log::Info(finishedLevel ? "Not level 1, Guide Scene, Level Complete = true. Talk Scenes enabled"
                                : "Guide Scene, save point empty. Talk Scenes enabled");
        if (engine::Component* talk = gameObject()->GetComponent("TalkScenes")) talk->SetEnabled(true);
    }
    if (auto* settings = engine::FindOnObject<engine::Component>("Settings", "Settings"))
        settings->SetEnabled(true);
    SetEnabled(false);
}
