#include "game/screens/NextScreen.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(NextScreen);

bool NextScreen::WasNextClicked() {
    if (!nextClicked) return false;
    nextClicked = false;
    return true;
}
