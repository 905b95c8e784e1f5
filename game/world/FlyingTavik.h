#pragma once
// A Tavik of the level 7 catch game: after a random wait it appears just
// beyond one side of the screen at a random height and glides toward the
// other side, slowing as it nears; every appearance starts the next wait,
// whether or not the crossing has ended.

#include "engine/core/Component.h"
#include "engine/core/Types.h"

class FlyingTavik : public engine::Component {
public:
    float fSpawnDelay = 0.f;
    engine::Vector3 Target{0, 0, 0};
    bool bSpawn = false;
    bool bFlying = false;

    // Places the Tavik at a random side, aimed at the other.
    void Spawn();
    void Kill();

protected:
    void Start() override;
    void Update() override;
};
