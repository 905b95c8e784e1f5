#pragma once
// Removes a one-off effect once its particles (its children's included)
// have all died.

#include "engine/core/Component.h"

class DestroyParticle : public engine::Component {
protected:
    void Update() override;
};
