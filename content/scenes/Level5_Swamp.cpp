// The level 5 swamp.
// It holds the level root "Level5", the level-start save, the mid-level save
// trigger "saveTrigger" between the barrels and the gem's gnats, the saving
// icon and the player's bodies; the level's places, characters and scripts
// are built onto the root below (their layout is level5/SwampLayout.h).

#include "content/scenes/LevelBasics.h"
#include "content/scenes/LevelCharacters.h"
#include "content/scenes/ScenePieces.h"
#include "content/scenes/followups/GuideFollowUps.h"
#include "content/scenes/level5/SwampBarrels.h"
#include "content/scenes/level5/SwampGnatQuestions.h"
#include "content/scenes/level5/SwampGnats.h"
#include "content/scenes/level5/SwampLayout.h"
#include "content/scenes/road/LevelRoad.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "game/state/levelSaveTrigger.h"
#include "game/world/ObjectMovement.h"

namespace {

using engine::GameObject;

void Build() {
    GameObject* root = GameObject::Create("Level5");
    GameObject* trigger = GameObject::Create("saveTrigger", root->transform());
    trigger->transform()->SetPosition(level5::kSaveTrigger);
    auto* volume = trigger->AddComponent<engine::BoxCollider>();
    volume->SetSize({4, 3, 4});
    volume->SetTrigger(true);
    trigger->AddComponent<levelSaveTrigger>();

    level_characters::MakeLevelFiveCharacters(*root);
    MakeSwampBarrels(*root);
    MakeSwampGnatQuestions(*root);

    MakeLevelServices(true);

    MakePlayerBodies({0, 0, 0});
    MakeLevelRoad(*root, 5);
    // The gem rises out of the swamp once its last gnat has gone.
    if (GameObject* gem = GameObject::Find("Gem")) scene_pieces::Mover(*gem, {0, 1, 0})->SetEnabled(false);
    level5::MakeSwampGnats(*root);
    MakeGuideFollowUps(*root, 5);
}

const bool s_registered = [] {
    engine::SceneRegistry::Register("Level5_Swamp", Build);
    return true;
}();

}  // namespace
