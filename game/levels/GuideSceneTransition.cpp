/*
 * Switches on the "DialogBox" object when it is found; the name and text passed in are not used.
 */
#include "game/levels/GuideSceneTransition.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENGINE_REGISTER_COMPONENT(GuideSceneTransition);

void GuideSceneTransition::DisplayDialog(const std::string& /*Name*/,
                                         const std::string& /*Dialog*/) {
    if (engine::GameObject* box = engine::GameObject::Find("DialogBox")) box->SetActive(true);
}
