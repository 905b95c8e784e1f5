#pragma once
// The one-click flag behind a screen's Next button. The screen template binds
// the button's click to OnNextClicked; the component that opened the screen
// polls WasNextClicked every frame. Next is also the one-frame key value
// Global::arrowKey == "right", which the consumer then clears.

#include "engine/core/Component.h"

class NextScreen : public engine::Component {
public:
    void OnNextClicked() { nextClicked = true; }
    // True once per click: reading clears the flag.
    bool WasNextClicked();

    bool nextClicked = false;
};
