// The level 7 canyon.
// It holds the level root "Level7", the level-start save, the saving icon and the
// player's bodies; the level's places, characters and scripts are built onto
// the root below.

#include "content/scenes/LevelBasics.h"
#include "content/scenes/LevelPoints.h"
#include "content/scenes/level7/CanyonDoors.h"
#include "content/scenes/followups/GuideFollowUps.h"
#include "content/scenes/level7/Level7Events.h"
#include "content/scenes/road/LevelRoad.h"
#include "content/scenes/level7/CanyonBarrels.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace {

using engine::GameObject;

void Build() {
    GameObject* root = GameObject::Create("Level7");
    MakeCanyonBarrels(*root);

    MakeLevelServices(true);

    MakePlayerBodies({0, 0, 0});
    MakeLevelRoad(*root, 7);
    level7::MakeCanyonDoors(*root);
    MakeGuideFollowUps(*root, 7);
    MakeLevel7Events(*root);
    MakeLevelPoints(*root, 7);
}

const bool s_registered = [] {
    engine::SceneRegistry::Register("Level7_Canyon", Build);
    return true;
}();

}  // namespace
