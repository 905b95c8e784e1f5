#pragma once
// The one-click flag behind a screen's Next button. The screen template binds
// the button's click to OnNextClicked; the component that opened the screen
// polls WasNextClicked every frame. Next is also the one-frame key value
// Global::arrowKey == "right", which the consumer then clears.

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class NextScreen : public engine::Component {
public:
    void OnNextClicked() { nextClicked = true; }
    // True once per click: reading clears the flag.
    bool WasNextClicked();

    bool nextClicked = false;
};

namespace screens {

// Next on a shown screen: its Next button (the flag is consumed) or the
// one-frame key value "right" (left for the caller to clear). A screen that
// has no NextScreen answers to the key alone.
bool NextRequested(engine::GameObject* screen);

}  // namespace screens
