#include "content/scenes/level7/CanyonDoors.h"

#include "content/scenes/ScenePieces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/levels/levelscript/LevelSevenScript.h"

namespace level7 {

using engine::GameObject;
using engine::Vector3;
using namespace scene_pieces;

void MakeCanyonDoors(GameObject& root) {
    auto* script = root.AddComponent<LevelSevenScript>();
    // The gates are markers of the root; a resume past a door opens its
    // gates by these names. Both stand on the upper path past the bridge,
    // the second behind the guard, a few steps on from the first.
    float x = -1.f;
    for (const char* leaf : kDoorOne) {
        GameObject* gate = Place(leaf, {x, 1.5f, 32}, root.transform());
        Mover(*gate, {2.f * x, 0, 0});
        script->DoorOne.emplace_back(gate);
        x = -x;
    }
    for (const char* leaf : kDoorTwo) {
        GameObject* gate = Place(leaf, {x, 1.5f, 38}, root.transform());
        Mover(*gate, {2.f * x, 0, 0});
        script->DoorTwo.emplace_back(gate);
        x = -x;
    }
}

}  // namespace level7
