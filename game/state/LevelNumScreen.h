#pragma once
// The level-number screen: "Level " and the current level fade in over about
// 3.3 s, stay 2 s and fade out again; then the guide's conversation starts
// (or, with a save point, its scene was loaded when the screen was enabled)
// and the head-up settings come on. Drawn with the immediate-mode GUI.

#include "game/state/LogoFadeScreen.h"

class LevelNumScreen : public LogoFadeScreen {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnGUI() override;

private:
    void Finish();
    // The screen's dpi (and a skin without a "Label" style) go to the log
    // once per showing, not at every interface pass.
    bool m_bLoggedThisShowing = false;
};
