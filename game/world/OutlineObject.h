#pragma once
// The outline highlight of a prop or character: adds the outline material
// after the renderer's own materials, and takes every outline material off
// again. Each operation acts once per change of state.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {
class Renderer;
}

class OutlineObject : public engine::Component {
public:
    std::shared_ptr<engine::Material> mat;
    bool shaderOn = false;
    bool enableOnAwake = false;

    void TurnOnOutline();
    void TurnOffOutline();

protected:
    void Start() override;

private:
    engine::Renderer* OutlinedRenderer() const;
};
