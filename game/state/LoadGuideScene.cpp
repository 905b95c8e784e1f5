/*
 * Loads scene 1 as soon as the component starts, nothing more.
 */
#include "game/state/LoadGuideScene.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneManager.h"

ENGINE_REGISTER_COMPONENT(LoadGuideScene);

void LoadGuideScene::Start() {
    engine::SceneManager::LoadScene(1);
}
