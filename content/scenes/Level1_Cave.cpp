// The level 1 cave: the level root "Level1", the level-start save, the
// characters, the chest with its lock and Hope, the mid-level save trigger
// "saveTrigger" past the chest's door, the two gnat swarms, the eagle's
// road, the saving icon and the player's bodies.
//
// The cave runs from the eagle's landing at the origin along +z: the ranger
// by the start, the first swarm (fought while the ranger's words still
// stand), the traveller, the chest and its door at z 32..38, Hope's two
// stands, the third pool's swarm and, at the far end, the gem.

#include "content/scenes/LevelBasics.h"
#include "content/scenes/followups/GuideFollowUps.h"
#include "content/scenes/LevelCharacters.h"
#include "content/scenes/ScenePieces.h"
#include "content/scenes/level1/Chest.h"
#include "content/scenes/road/LevelRoad.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "game/state/levelSaveTrigger.h"

namespace {

using engine::GameObject;

void BuildCave() {
    GameObject* root = GameObject::Create("Level1");
    GameObject* trigger = GameObject::Create("saveTrigger", root->transform());
    trigger->transform()->SetPosition({0, 1, 41});
    auto* volume = trigger->AddComponent<engine::BoxCollider>();
    volume->SetSize({4, 3, 2});
    volume->SetTrigger(true);
    trigger->AddComponent<levelSaveTrigger>();

    level_characters::MakeLevelOneCharacters(*root);
    MakeChest(*root);
    scene_pieces::GnatSwarm(*root, "FightGnats", {0, 1.5f, 19}, {0, 0, 11}, {0, 0, 14}, "31030",
                            {3, 4, 9});
    // Beyond Hope's second stand; her talk there widens its reach.
    scene_pieces::GnatSwarm(*root, "FightGnatsPool3", {0, 1.5f, 75}, {0, 0, 66}, {0, 0, 70},
                            "31031", {3, 4, 64});

    MakeLevelServices(true);

    MakePlayerBodies({0, 0, 0});
    MakeLevelRoad(*root, 1);
    // The gem shines at the cave's far end, where Hope's last view looks.
    GameObject::Find("Gem1")->transform()->SetPosition({0, 1, 84});
    MakeGuideFollowUps(*root, 1);
}

const bool s_registered = [] {
    engine::SceneRegistry::Register("Level1_Cave", BuildCave);
    return true;
}();

}  // namespace
