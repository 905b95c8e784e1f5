#pragma once
// Fades the level 7 shield "_[id]37090_shield" in or out. Nothing in the
// game calls it; it acts only where a scene enables it. Its fade clock was
// never given a start, so a fade runs from the program's start.

#include "engine/core/Component.h"
#include "engine/core/Types.h"

class ShieldAction : public engine::Component {
public:
    float m_fShieldAppearTime = 0.f;
    bool m_bShieldFadeInFinished = false;
    bool m_bShieldFadeOutFinished = false;

    void SetShieldOn();
    void SetShieldOff();
    // Hides the shield's renderer, fully transparent.
    void ResetShield();

protected:
    void OnEnable() override;
    void Update() override;

private:
    enum class Fade { None, In, Out };
    float FadeAlpha() const;
    engine::Color m_color{1, 1, 1, 1};
    float m_alpha = 0.f;
    Fade m_fade = Fade::None;
};
