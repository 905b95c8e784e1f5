#pragma once
// A check for scene authors: lists the mesh colliders that are triggers but
// not convex, which the physics cannot use as triggers.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

class FindTriangles : public engine::Component {
public:
    std::vector<engine::Ref<engine::MeshCollider>> glist;

protected:
    void Start() override;
};
