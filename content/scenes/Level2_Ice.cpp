// The level 2 ice cave.
// It holds the level root "Level2", the level-start save, the saving icon and the
// player's bodies; the level's places, characters and scripts are built onto
// the root below.

#include "content/scenes/LevelBasics.h"
#include "content/scenes/LevelCharacters.h"
#include "content/scenes/LevelPoints.h"
#include "content/scenes/level2/IceCave.h"
#include "content/scenes/followups/GuideFollowUps.h"
#include "content/scenes/road/LevelRoad.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace {

using engine::GameObject;

void Build() {
    GameObject* root = GameObject::Create("Level2");

    MakeLevelServices(true);

    MakePlayerBodies({0, 0, 0});
    MakeLevelRoad(*root, 2);
    // The gem waits with the fire person at the cave's end, who hands it over.
    GameObject::Find("Gem2")->transform()->SetPosition({3, 1, 66.7f});
    level_characters::MakeLevelTwoCharacters(*root);
    level2::MakeIceCave(*root);
    MakeGuideFollowUps(*root, 2);
    MakeLevelPoints(*root, 2);
}

const bool s_registered = [] {
    engine::SceneRegistry::Register("Level2_Ice", Build);
    return true;
}();

}  // namespace
