#pragma once
// A rock bursting apart, set off by the scene's animation.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

class TriggerParticles : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> rocks;

    // The burst and its sound.
    void TriggerRocks();
};
