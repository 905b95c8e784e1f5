/*
 * Checks the button first, so a clicked button settles it without the key; with no screen only the
 * key counts.
 */
#include "game/exercises/ExerciseNext.h"

#include "engine/core/GameObject.h"
#include "game/screens/NextScreen.h"
#include "game/state/Global.h"

namespace game {

bool NextTaken(engine::GameObject* screen) {
    auto* next = screen ? screen->GetComponent<NextScreen>() : nullptr;
    return (next && next->WasNextClicked()) || Global::arrowKey == "right";
}

}  // namespace game
