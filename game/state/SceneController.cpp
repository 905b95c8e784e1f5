/*
 * Sets the application's target frame rate to 60 when it starts.
 */
#include "game/state/SceneController.h"

#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(SceneController);

void SceneController::Start() {
    engine::Application::SetTargetFrameRate(60);
}
