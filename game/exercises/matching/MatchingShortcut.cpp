/*
 * Checks the build first, so outside development builds the R key is not even read.
 */
#include "game/exercises/matching/MatchingShortcut.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace matching {

bool ShortcutPressed() {
    return engine::Application::isDevelopmentBuild() &&
           engine::Input::GetKeyDown(engine::KeyCode::R);
}

}  // namespace matching
