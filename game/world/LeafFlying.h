#pragma once
// Drops falling leaves around the player: one every LeafDropRate x 2
// seconds while fewer than MaximumLeafDisplay are in the air (all spawners
// together). A leaf falls from 12 above, a little ahead of the player, and
// is gone once it reaches the ground.

#include <string>

#include "engine/core/Component.h"

class LeafFlying : public engine::Component {
public:
    int MaximumLeafDisplay = 4;
    float LeafDropRate = 5.f;
    float LeafDropElapsed = 0.f;
    // The two leaf templates are this path + 0 and + 1, each a leaf with a
    // LeafDrop and a rigid body.
    std::string LeafTemplatePath = "Effects/Leaf";
    // Leaves in the air, shared by every spawner.
    static inline int NumOfLeafOnScreen = 0;

    static void ChangeNumOfLeafDrop(int change) { NumOfLeafOnScreen += change; }

protected:
    void Update() override;

private:
    void DropLeaf();
};
