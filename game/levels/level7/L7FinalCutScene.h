#pragma once
// The programme's closing scene, on "LevelS", enabled once the seventh gem
// has risen on its beacon: the screen whites out, the broken island is
// swapped for the mended one, the screen fades back, the shield rises with
// its particles, and the camera circling it (L7CameraRotation) takes over.

#include "engine/core/Component.h"
#include "engine/gui/GuiSkin.h"

class L7FinalCutScene : public engine::Component {
public:
    engine::GuiSkinPtr m_skin;
    float m_fFadeInAlpha = 0.f;
    float m_fFadeOutAlpha = 1.f;
    // Seconds of game time.
    float m_fFadeInStartTime = 0.f;
    float m_fFadeOutStartTime = 0.f;
    bool m_bCutsceneFadeInStart = true;
    bool m_bCutsceneFadeOutStart = true;
    bool m_shieldStartMoving = false;
    bool m_bShieldRaising = false;

protected:
    void Start() override;
    void OnEnable() override;
    void OnGUI() override;
    void Update() override;

private:
    void MendIsland();
    void RaiseShield();
};
