#pragma once
// The eagle "eagle 1" is drawn with the plain "Diffuse" shader.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

class eagleShader : public engine::Component {
public:
    engine::Ref<engine::Renderer> rend;
    std::shared_ptr<const engine::Shader> shader1;

protected:
    void Start() override;
};
