#pragma once
// The island splash screen on "GUI": the return eagle enables it fading in
// over the level; once fully shown it asks once for the hub "LevelS" and
// holds the picture until the hub restarts it as a fade-out. It never
// disables itself: after the fade-out it draws on, fully transparent.

#include "engine/core/Component.h"
#include "engine/gui/GuiSkin.h"

class IslandSplashScreen : public engine::Component {
public:
    bool m_bFadeIn = true;
    engine::GuiSkinPtr m_skin;
    float m_fTime = 0.f;
    float m_fFadeInTheGuideAlpha = 0.f;

    void IsFadeIn(bool fadeIn);

protected:
    void Start() override;
    void OnEnable() override;
    void OnGUI() override;

private:
    bool m_bLoadRequested = false;
};
