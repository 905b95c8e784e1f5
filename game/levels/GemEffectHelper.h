#pragma once
// Holds a set of particle systems for the gem effects and registers itself
// as the last one started; nothing reads either yet.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

class GemEffectHelper : public engine::Component {
public:
    static inline engine::Ref<GemEffectHelper> instance;
    std::vector<engine::Ref<engine::ParticleSystem>> systems;

protected:
    void Start() override;
};
