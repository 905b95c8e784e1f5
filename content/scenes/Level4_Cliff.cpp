// The level 4 cliff.
// It holds the level root "Level4", the level-start save, the saving icon and the
// player's bodies; the level's places, characters and scripts are built onto
// the root below.

#include "content/scenes/LevelBasics.h"
#include "content/scenes/LevelCharacters.h"
#include "content/scenes/followups/GuideFollowUps.h"
#include "content/scenes/level4/Cliff.h"
#include "content/scenes/level4/Steps.h"
#include "content/scenes/road/LevelRoad.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/levels/levelscript/LevelFourScript.h"
#include "game/state/levelSaveTrigger.h"

namespace {

using engine::GameObject;

void Build() {
    GameObject* root = GameObject::Create("Level4");
    level_characters::MakeLevelFourCharacters(*root);
    root->AddComponent<LevelFourScript>();

    MakeLevelServices(true);

    MakePlayerBodies({0, 0, 0});
    MakeLevelRoad(*root, 4);
    level4::MakeCliff(*root);
    MakeSteps(*root, level4::kClifftop + engine::Vector3(-4, 0, 0));
    MakeGuideFollowUps(*root, 4);

    // The run is saved at a lookout halfway up: the ledge of the fifth
    // ladder, wall to wall, so that the way up crosses it. Once the gem is
    // freed the eagle waits by the STEPS game on the clifftop.
    const float lookout = level4::kFirstWall + level4::kRun * 4.5f;
    GameObject* trigger = GameObject::Create("saveTrigger", root->transform());
    trigger->transform()->SetPosition({lookout, level4::kRise * 5 + 1.5f, 4});
    auto* volume = trigger->AddComponent<engine::BoxCollider>();
    volume->SetSize({1, 3, 12});
    volume->SetTrigger(true);
    trigger->AddComponent<levelSaveTrigger>();
    if (GameObject* waiting = GameObject::Find("EagleEndPos"))
        waiting->transform()->SetPosition(level4::kClifftop + engine::Vector3(14, 0.5f, 2));
}

const bool s_registered = [] {
    engine::SceneRegistry::Register("Level4_Cliff", Build);
    return true;
}();

}  // namespace
