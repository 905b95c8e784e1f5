#pragma once
// A small component of the guide scene with no part in the run: it notes
// when it was enabled and draws nothing; nothing enables it.

#include "engine/core/Component.h"

class GreetingScreen : public engine::Component {
public:
    float m_fFadeInStartTime = 0.f;

protected:
    void OnEnable() override;
};
