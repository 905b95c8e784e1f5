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

namespace engine {
class GameObject;
}

namespace game {

// Next on a screen: its Next button (reading the flag clears it) or the
// one-frame key value "right", which the caller then clears.
bool NextTaken(engine::GameObject* screen);

}  // namespace game
