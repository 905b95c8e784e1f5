/*
 * Hides the icon's renderer at the start, then makes it follow Global::toggleGUI every frame and
 * turns the icon while the flag is set.
 */
#include "game/state/savingIcon.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/state/Global.h"

ENGINE_REGISTER_COMPONENT(savingIcon);

void savingIcon::Start() {
    engine::GameObject* icon = engine::GameObject::Find("loadingIcon");
    if (engine::Renderer* renderer = icon ? icon->GetComponent<engine::Renderer>() : nullptr)
        renderer->SetEnabled(false);
}

void savingIcon::Update() {
    // Looked up anew each frame, so no pointer is kept across a scene change.
    engine::GameObject* icon = engine::GameObject::Find("loadingIcon");
    if (!icon) return;
    if (auto* renderer = icon->GetComponent<engine::Renderer>())
        renderer->SetEnabled(Global::toggleGUI);
    if (Global::toggleGUI) icon->transform()->Rotate({0, 0, 1});
}
