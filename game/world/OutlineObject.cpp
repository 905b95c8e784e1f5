/*
 * Highlights an object by appending one shared material to its renderer's list, and ends the
 * highlight by filtering that list by material name. Start loads the material before the optional
 * first switch-on, which needs it. Both switches edit a copy of the list and hand it back, with
 * shaderOn keeping a repeated call from adding a second outline.
 */
#include "game/world/OutlineObject.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER_COMPONENT(OutlineObject);

void OutlineObject::Start() {
    mat = engine::Material::Load("OutlineEffect/Outline");
    if (!mat) engine::Log::Info("Couldn't find the outline shader.");
    if (enableOnAwake) TurnOnOutline();
}

engine::Renderer* OutlineObject::OutlinedRenderer() const {
    if (auto* mesh = GetComponent<engine::MeshRenderer>()) return mesh;
    if (auto* skinned = GetComponent<engine::SkinnedMeshRenderer>()) return skinned;
    // Both callers return on null before they touch shaderOn, so a later call tries again.
    engine::Log::Error("No material on : " + gameObject()->name());
    return nullptr;
}

void OutlineObject::TurnOnOutline() {
    if (shaderOn) return;
    engine::Renderer* renderer = OutlinedRenderer();
    if (!renderer) return;
    shaderOn = true;
    std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials();
    if (mat) materials.push_back(mat);
    renderer->SetSharedMaterials(std::move(materials));
}

void OutlineObject::TurnOffOutline() {
    if (!shaderOn) return;
    engine::Renderer* renderer = OutlinedRenderer();
    if (!renderer) return;
    shaderOn = false;
    std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials();
    // Every outline goes, also one that came in by another way.
    std::erase_if(materials, [](const std::shared_ptr<engine::Material>& m) {
        // Empty slots go too: a list of Body, null and Outline is left with Body alone.
        return !m || m->name().find("Outline") != std::string::npos;
    });
    renderer->SetSharedMaterials(std::move(materials));
}
