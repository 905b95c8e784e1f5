#pragma once
// The head-up settings component on "Settings", enabled by the loading
// screen: at every interface pass it tells the settings button whether an
// automatic conversation scene is playing.

#include "engine/core/Component.h"

class Settings : public engine::Component {
public:
    // Cleared by the level 5 gnat game while it runs.
    bool m_bShow = true;

protected:
    void OnGUI() override;
};
