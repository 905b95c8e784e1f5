#pragma once
// The greenery that grows back as the programme goes on: one set per level
// from level 1, and every set up to the current level shows.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Foliage : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> foliageLevels;

protected:
    void Start() override;
};
