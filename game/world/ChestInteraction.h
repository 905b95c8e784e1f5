#pragma once
// The level 1 chest ("Level1_Chest"): once the player stands idle at its
// marker, the chest lock opens and holds the player.

#include "engine/core/Component.h"

class ChestInteraction : public engine::Component {
protected:
    void Update() override;
};
