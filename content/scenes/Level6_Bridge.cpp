// The level 6 bridge land: from the eagle's landing place the bridge woman
// at the bridge's head, the four minigame doors along the bridge, the temple
// guardian at its far end and the temple with its gnats and the chest that
// holds the gem. It holds the level root "Level6", the level-start save, the
// saving icon and the player's bodies; the level's places, characters and
// scripts are built onto the root below.

#include "content/scenes/LevelBasics.h"
#include "content/scenes/LevelPoints.h"
#include "content/scenes/level6/BridgeDoors.h"
#include "content/scenes/followups/GuideFollowUps.h"
#include "content/scenes/LevelCharacters.h"
#include "content/scenes/level6/BuildingGnats.h"
#include "content/scenes/road/LevelRoad.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace {

using engine::GameObject;

void Build() {
    GameObject* root = GameObject::Create("Level6");
    level_characters::MakeLevelSixCharacters(*root);

    MakeLevelServices(true);

    MakePlayerBodies({0, 0, 0});
    MakeLevelRoad(*root, 6);
    MakeBuildingGnats(*root);
    level6::MakeBridgeDoors(*root);
    MakeGuideFollowUps(*root, 6);
    MakeLevelPoints(*root, 6);
}

const bool s_registered = [] {
    engine::SceneRegistry::Register("Level6_Bridge", Build);
    return true;
}();

}  // namespace
