// The level 1 cave: the level root "Level1", the level-start save, the
// mid-level save trigger "saveTrigger" at the chest, the characters, the
// chest with its lock and Hope, the eagle's road, the saving icon and the
// player's bodies.

#include "content/scenes/LevelBasics.h"
#include "content/scenes/followups/GuideFollowUps.h"
#include "content/scenes/LevelCharacters.h"
#include "content/scenes/level1/Chest.h"
#include "content/scenes/road/LevelRoad.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "game/state/levelSaveTrigger.h"

namespace {

using engine::GameObject;

void BuildCave() {
    GameObject* root = GameObject::Create("Level1");
    GameObject* trigger = GameObject::Create("saveTrigger", root->transform());
    trigger->transform()->SetPosition({0, 1, 30});
    auto* volume = trigger->AddComponent<engine::BoxCollider>();
    volume->SetSize({4, 3, 2});
    volume->SetTrigger(true);
    trigger->AddComponent<levelSaveTrigger>();

    level_characters::MakeLevelOneCharacters(*root);
    MakeChest(*root);

    MakeLevelServices(true);

    MakePlayerBodies({0, 0, 0});
    MakeLevelRoad(*root, 1);
    MakeGuideFollowUps(*root, 1);
}

const bool s_registered = [] {
    engine::SceneRegistry::Register("Level1_Cave", BuildCave);
    return true;
}();

}  // namespace
