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

namespace game {

bool NextTaken(engine::GameObject* screen) {
    auto* next = screen ? screen->GetComponent<NextScreen>() : nullptr;
    return (next && next->WasNextClicked()) || Global::arrowKey == "right";
}

}  // namespace game
