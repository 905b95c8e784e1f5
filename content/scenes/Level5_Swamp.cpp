// The level 5 swamp.
// It holds the level root "Level5", the level-start save, the saving icon and the
// player's bodies; the level's places, characters and scripts are built onto
// the root below.

#include "content/scenes/LevelBasics.h"
#include "content/scenes/level5/SwampGnats.h"
#include "content/scenes/followups/GuideFollowUps.h"
#include "content/scenes/LevelCharacters.h"
#include "content/scenes/road/LevelRoad.h"
#include "content/scenes/level5/SwampBarrels.h"
#include "content/scenes/level5/SwampGnatQuestions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace {

using engine::GameObject;

void Build() {
    GameObject* root = GameObject::Create("Level5");
    level_characters::MakeLevelFiveCharacters(*root);
    MakeSwampBarrels(*root);
    MakeSwampGnatQuestions(*root);

    MakeLevelServices(true);

    MakePlayerBodies({0, 0, 0});
    MakeLevelRoad(*root, 5);
    level5::MakeSwampGnats(*root);
    MakeGuideFollowUps(*root, 5);
}

const bool s_registered = [] {
    engine::SceneRegistry::Register("Level5_Swamp", Build);
    return true;
}();

}  // namespace
