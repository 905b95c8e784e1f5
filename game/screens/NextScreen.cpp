/*
 * Turns a button click into a flag that is read once, and merges it with the "right" key for
 * screens that poll for Next.
 */
#include "game/screens/NextScreen.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(NextScreen);

bool NextScreen::WasNextClicked() {
    if (!nextClicked) return false;
    nextClicked = false;
    return true;
}

namespace screens {

bool NextRequested(engine::GameObject* screen) {
    NextScreen* next = screen ? screen->GetComponent<NextScreen>() : nullptr;
    // The button is asked first, so its click is used up even if the key is set too.
    if (next && next->WasNextClicked()) return true;
    return Global::arrowKey == "right";
}

}  // namespace screens
