#pragma once
// The light of the last level: on level 7 the object's light takes its end
// colour and intensity; on the levels before it stays as the scene set it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/render/Light.h"

class ImproveLightQuality : public engine::Component {
public:
    engine::Color startColour = engine::Color::White();
    engine::Color endColour = engine::Color::White();
    float startIntensity = 1.f;
    float endIntensity = 1.f;
    engine::Ref<engine::Light> light;

protected:
    void Start() override;
    void Update() override;
};
