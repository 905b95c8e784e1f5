// The level 3 lava fields.
// It holds the level root "Level3", the level-start save, the saving icon and the
// player's bodies; the level's places, characters and scripts are built onto
// the root below.

#include "content/scenes/LevelBasics.h"
#include "content/scenes/LevelPoints.h"
#include "content/scenes/level3/LavaPath.h"
#include "content/scenes/level3/PuzzleStations.h"
#include "content/scenes/followups/GuideFollowUps.h"
#include "content/scenes/LevelCharacters.h"
#include "content/scenes/road/LevelRoad.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace {

using engine::GameObject;

void Build() {
    GameObject* root = GameObject::Create("Level3");
    level_characters::MakeLevelThreeCharacters(*root);

    MakeLevelServices(true);

    MakePlayerBodies({0, 0, 0});
    MakeLevelRoad(*root, 3);
    level3::MakeLavaPath(*root);
    level3::MakePuzzleStations(*root);
    MakeGuideFollowUps(*root, 3);
    MakeLevelPoints(*root, 3);
}

const bool s_registered = [] {
    engine::SceneRegistry::Register("Level3_Lava", Build);
    return true;
}();

}  // namespace
