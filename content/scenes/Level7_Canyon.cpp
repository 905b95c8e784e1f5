// The level 7 canyon.
// It holds the level root "Level7", the level-start save, the saving icon and the
// player's bodies; the level's places, characters and scripts are built onto
// the root below. The way runs along +z: from the arrival over the bridge,
// through the first door, past the guard and the second door to the
// traveller and the fire where help comes, down the cliff's ladder to the
// canyon dweller's fire and the storm, the barrels, and on to the King of
// Gnats.

#include "content/scenes/LevelBasics.h"
#include "content/scenes/LevelCharacters.h"
#include "content/scenes/LevelPoints.h"
#include "content/scenes/ScenePieces.h"
#include "content/scenes/followups/GuideFollowUps.h"
#include "content/scenes/level7/CanyonBarrels.h"
#include "content/scenes/level7/CanyonDoors.h"
#include "content/scenes/level7/Level7Events.h"
#include "content/scenes/road/LevelRoad.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/state/levelSaveTrigger.h"

namespace {

using engine::GameObject;

// The mid-level saves: on the upper path between the traveller and the
// people by the fire, which his walk crosses; and across the canyon floor
// before the barrels and past them.
void MakeSaveTriggers(GameObject& root) {
    const engine::Vector3 at[] = {{0, 1, 46}, {0, -11, 106}, {0, -11, 134}};
    for (int i = 0; i < 3; ++i) {
        GameObject* trigger = scene_pieces::Zone("saveTrigger" + std::to_string(i + 1), at[i], {30, 3, 2});
        trigger->transform()->SetParent(root.transform());
        trigger->AddComponent<levelSaveTrigger>();
    }
}

void Build() {
    GameObject* root = GameObject::Create("Level7");
    MakeCanyonBarrels(*root);

    MakeLevelServices(true);

    MakePlayerBodies({0, 0, 0});
    MakeLevelRoad(*root, 7);
    level7::MakeCanyonDoors(*root);
    level_characters::MakeLevelSevenCharacters(*root);
    MakeSaveTriggers(*root);
    MakeGuideFollowUps(*root, 7);
    MakeLevel7Events(*root);
    MakeLevelPoints(*root, 7);
}

const bool s_registered = [] {
    engine::SceneRegistry::Register("Level7_Canyon", Build);
    return true;
}();

}  // namespace
