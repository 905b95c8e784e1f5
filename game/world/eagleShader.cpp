/*
 * At start, puts the "Diffuse" shader on the material of "eagle 1", and leaves it there without a
 * change if renderer or material is missing.
 */
#include "game/world/eagleShader.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENGINE_REGISTER_COMPONENT(eagleShader);

void eagleShader::Start() {
    engine::GameObject* eagle = engine::GameObject::Find("eagle 1");
    rend = eagle ? eagle->GetComponent<engine::Renderer>() : nullptr;
    shader1 = engine::Shader::Find("Diffuse");
    if (!rend) return;
    if (const auto material = rend->material()) material->SetShader(shader1);
}
