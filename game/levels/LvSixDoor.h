#pragma once
// A level 6 minigame door: told by the level's root script that its puzzle
// is solved, it slides its bar "wood" away, then swings both leaves open.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class LvSixDoor : public engine::Component {
public:
    // Each leaf with a prop mover; the left one carries the bar "wood".
    engine::Ref<engine::GameObject> LeftDoor;
    engine::Ref<engine::GameObject> RightDoor;
    bool bOpen = false;

protected:
    void Update() override;
};
