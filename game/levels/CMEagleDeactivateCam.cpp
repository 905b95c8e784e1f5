/*
 * Compares the cutscene object's active state with this camera's enabled state in each frame and
 * acts where they disagree.
 */
#include "game/levels/CMEagleDeactivateCam.h"

#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(CMEagleDeactivateCam);

void CMEagleDeactivateCam::Update() {
    engine::GameObject* cutscene = timelineGO.Get();
    auto* own = GetComponent<engine::Camera>();
    if (!cutscene || !own) return;
    if (cutscene->activeInHierarchy()) {
        // With this camera already off, whichever camera is now main is left alone.
        if (!own->IsEnabled()) return;
        if (engine::Camera* main = engine::Camera::main()) main->SetEnabled(false);
    } else if (!own->IsEnabled()) {
        own->SetEnabled(true);
    }
}
