/*
 * When the component starts, sets a target of 60 frames a second, then loads scene 0.
 */
#include "game/state/StartGame.h"

#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneManager.h"

ENGINE_REGISTER_COMPONENT(StartGame);

void StartGame::Start() {
    engine::Application::SetTargetFrameRate(60);
    engine::SceneManager::LoadScene(0);
}
