// The scripted part of the world test level: the level root with its point
// markers, the guide bird, characters that walk off or to a marker, a fire
// spirit, a door prop with its outline volume, a ladder, a cave fire with
// its lanterns, a rock of the rock game, the trigger volumes with their
// hints and a character that hands over a gem.
//
// Layout: all of it lies away from the player's start and from the ground
// features of the test level, so walking tests never run into it.

#include <string>
#include <vector>

#include "content/scenes/WorldTestLevel.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/gui/GuiSkin.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "game/world/Bag.h"
#include "game/world/BonusTavik.h"
#include "game/world/CaveFireInteraction.h"
#include "game/world/Collectible.h"
#include "game/world/CharacterWalkAway.h"
#include "game/world/CloseIceTrigger.h"
#include "game/world/DropRock.h"
#include "game/world/L5ProgressTrigger.h"
#include "game/world/LadderInteraction.h"
#include "game/world/LadderTrigger.h"
#include "game/world/ShowGem.h"
#include "game/world/SideDoorTrigger.h"
#include "game/world/hints/HintTooltips.h"
#include "game/world/triggerflags/TriggerFlags.h"
#include "game/world/FireSpritFlyAway.h"
#include "game/world/HopeTalk.h"
#include "game/world/NPCMoveTo.h"
#include "game/world/ObjectMovement.h"
#include "game/world/OutlineObject.h"
#include "game/world/TriggerOutline.h"

namespace worldtest {
namespace {

using engine::GameObject;
using engine::Vector3;

// The position is a world position even under a parent: the ladder's foot is given as (14, 0.5,
// 4), not as an offset from the ladder at (14, 0, 4).
GameObject* Place(std::string name, Vector3 at, engine::Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->transform()->SetPosition(at);
    return object;
}

// The model goes by name, and the names used here are registered with their clips in s_registered
// below.
GameObject* Character(std::string name, Vector3 at, const std::string& model) {
    GameObject* character = Place(std::move(name), at);
    character->AddComponent<engine::Animation>()->SetModel(model);
    return character;
}

// As a trigger the box notices a player without stopping them. Half the size lies on either side
// of the object, so size 2 at y 1 covers y 0 to 2. Each call adds another collider, so call it
// once per object.
void Volume(GameObject& object, Vector3 size) {
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(true);
}

// The root comes first, as the markers hang below it and BuildLadder later finds it by name. A
// marker's ID stands between "_[id]" and the next underscore.
void BuildMarkers() {
    GameObject* root = Place(kLevelRoot, {0, 0, 0});
    Place(std::string("_[id]") + kHopePerchID + "_perch", {0, 4, 8}, root->transform());
    Place(std::string("_[id]") + kHopeStartID + "_start", {10, 4, 0}, root->transform());
    Place(std::string("_[id]") + kWalkAwayID + "_away", {-10, 0, 8}, root->transform());
    Place(std::string("_[id]") + kSpiritGoneID + "_sky", {-6, 8, -16}, root->transform());
}

void BuildWalkersAndFliers() {
    Character(kHope, {0, 3, -4}, "Hope")->AddComponent<HopeTalk>();
    Character(kWalker, {-4, 0, 4}, "Walker")->AddComponent<CharacterWalkAway>();
    GameObject* innkeeper = Character(kInnkeeper, {4, 0, 8}, "Walker");
    // The target is an object, not a point: an empty marker 16 units along z, from 8 to -8. It is
    // not the innkeeper's child, so it stays put while they move.
    innkeeper->AddComponent<NPCMoveTo>()->TargetPosition = Place(kInnkeeperSpot, {4, 0, -8});
    Character(kFireSpirit, {-6, 2, -10}, "Hope")->AddComponent<FireSpritFlyAway>();
}

// A door that slides up 3 units, outlined while something stands before it.
void BuildPropDoor() {
    GameObject* door = Place(kPropDoor, {16, 1, -10});
    door->AddComponent<engine::MeshRenderer>()->SetMaterial(
        std::make_shared<engine::Material>("DoorStone"));
    auto* mover = door->AddComponent<ObjectMovement>();
    mover->bPosition = true;
    mover->m_vMovement = {0, 3, 0};
    auto* outline = door->AddComponent<OutlineObject>();
    // The volume is no child of the door, so it stays on the floor when the door slides up. It
    // covers z -8 to -6, before the door at z -10.
    GameObject* volume = Place(kOutlineVolume, {16, 1, -7});
    Volume(*volume, {2, 2, 2});
    volume->AddComponent<TriggerOutline>()->outline = outline;
}

// A ladder 9 high at (14, 0, 4): its foot volume lies before it and its
// rungs stop a player who pushes forward while climbing.
void BuildLadder() {
    // The result is used unchecked, so BuildMarkers must have made the level root before this
    // runs.
    GameObject* level = GameObject::Find(kLevelRoot);
    GameObject* ladder = Place(kLadder, {14, 0, 4}, level->transform());
    ladder->AddComponent<engine::MeshRenderer>()->SetLocalBounds(
        engine::Bounds({0, 4.5f, 0}, {1, 9, 0.2f}));
    auto* climb = ladder->AddComponent<LadderInteraction>();
    GameObject* foot = Place(kLadderFoot, {14, 0.5f, 4}, ladder->transform());
    Volume(*foot, {2, 1, 2});
    foot->AddComponent<LadderTrigger>();
    // Unlike the foot volume, this box is solid. It covers x 14.7 to 15.1 and the foot volume x 13
    // to 15, so a player pressed against the rungs is still inside the foot volume. Keep that
    // overlap when moving either one.
    GameObject* rungs = Place("LadderRungs", {14.9f, 5, 4}, ladder->transform());
    rungs->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 10, 2});
    climb->Trigger = foot;
    climb->EndPos = Place(kLadderTop, {16, 5, 4});

    GameObject* left = Place("CubeHelpLeft", {11, 1, 4});
    Volume(*left, {2, 2, 2});
    left->AddComponent<L4LadderHelpTrigerLeft>();
    GameObject* right = Place("CubeHelpRight", {11, 1, 8});
    Volume(*right, {2, 2, 2});
    right->AddComponent<L4LadderHelpTrigerRight>();
}

void BuildCaveFire() {
    GameObject* fire = Place(kCaveFire, {-14, 1, 4});
    fire->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    auto* light = fire->AddComponent<engine::Light>();
    // The fire starts dark in two ways: enabling the light shows nothing while its intensity is 0,
    // so lighting it takes both.
    light->SetIntensity(0.f);
    light->SetEnabled(false);
    fire->AddComponent<CaveFireInteraction>();
    for (auto [name, z] : {std::pair{"Lantern Fire8", 4.f}, std::pair{"Lantern Fire7", 6.f}}) {
        auto* flame = Place(name, {-17, 2, z})->AddComponent<engine::ParticleSystem>();
        // The flames exist from the start but emit nothing until their emission is switched on.
        flame->emission().enabled = false;
    }
}

void BuildRock() {
    Place("RockGame", {-17, 0, 9});
    GameObject* rock = Place(kRock, {-14, 1, 9});
    rock->AddComponent<engine::SphereCollider>()->SetRadius(0.6f);
    rock->AddComponent<engine::Animation>()->SetModel("Rock");
    rock->AddComponent<DropRock>();
    // Place takes world positions, so this label lies at the origin and not at the rock, although
    // it is the rock's child.
    Place("Text", {0, 0, 0}, rock->transform())->AddComponent<engine::Text>()->SetEnabled(false);
}

// The hint volumes and the level 2, 5 and 6 trigger volumes; the level
// scripts and minigames they read come with their own levels.
void BuildTriggers() {
    // The three cubes share their x and cover z -1 to 1, 8 to 10 and -4 to -2, so none overlaps
    // another.
    for (auto [name, at] : {std::pair{"TriggerDoorHelp", Vector3(-11, 1, 0)},
                            std::pair{"TriggerRockHelp", Vector3(-11, 1, 9)},
                            std::pair{"TriggerEagleHelp", Vector3(-11, 1, -3)}}) {
        Volume(*Place(name, at), {2, 2, 2});
    }
    // The names repeat those in the loop above and the results are used unchecked, so a rename has
    // to be made in both places.
    GameObject::Find("TriggerDoorHelp")->AddComponent<DoorHelpTriger>();
    GameObject::Find("TriggerRockHelp")->AddComponent<RockHelpTriger>();
    GameObject* iceDoor = Place(kIceDoorDoor, {-17, 1, 0});
    auto* swing = iceDoor->AddComponent<ObjectMovement>();
    swing->bPosition = true;
    swing->m_vMovement = {0, 3, 0};

    GameObject* hints = Place(kHints, {0, 0, 0});
    hints->AddComponent<LanternHelp>()->Text = kLanternHint;
    hints->AddComponent<DoorHelp>()->Text = kDoorHint;
    hints->AddComponent<RockHelp>()->Text = kRockHint;
    hints->AddComponent<L4LadderHelp>()->Text = kLadderHint;

    GameObject* closeIce = Place(kCloseIceVolume, {-14, 1, -3});
    Volume(*closeIce, {2, 2, 2});
    closeIce->AddComponent<CloseIceTrigger>();

    GameObject* sideDoor = Place(kSideDoor, {-17, 1, -6});
    auto* opening = sideDoor->AddComponent<ObjectMovement>();
    opening->bPosition = true;
    opening->m_vMovement = {0, 3, 0};
    // Unlike the prop door's volume, this one is a child of its door and moves with it: when the
    // door rises by 3, the volume goes from y 0 to 2 up to y 3 to 5.
    GameObject* sideVolume = Place("SideDoorVolume", {-14, 1, -6}, sideDoor->transform());
    Volume(*sideVolume, {2, 2, 2});
    sideVolume->AddComponent<SideDoorTrigger>();

    Place("5_barrels", {17, 1, -3});
    Place("BarrelGame", {17, 1, 0});
    GameObject* progress = Place(kProgressVolume, {14, 1, -3});
    Volume(*progress, {2, 2, 2});
    auto* turnBack = progress->AddComponent<L5ProgressTrigger>();
    turnBack->m_skin = engine::GuiSkin::Create("WorldTestSkin");
    turnBack->m_skin->AddCustomStyle(engine::GuiStyle("NormalSizeDilogBox"));
}

void BuildGemGiver() {
    // Of the three models registered below, Walker is the one with a give clip. The gem is an
    // object of its own, not the giver's child.
    GameObject* giver = Character(kGemGiver, {4, 0, -16}, "Walker");
    auto* show = giver->AddComponent<ShowGem>();
    show->gem = Place(kGem, {4, 1, -15});
}

// A one-time pickup and three bonus pickups along the back wall, with the
// bonus counter, and the bag with its five item pictures.
void BuildPickupsAndBag() {
    GameObject* feather = Place(kCollectible, {-4, 1, -18});
    feather->AddComponent<engine::SphereCollider>()->SetTrigger(true);
    feather->AddComponent<Collectible>()->strID = kCollectibleID;
    // The three bonus pickups stand at x -2, 0 and 2, carrying on the row that the feather starts
    // at -4.
    float x = -2;
    for (const char* name : kBonusPickups) {
        GameObject* bonus = Place(name, {x, 1, -18});
        bonus->AddComponent<engine::SphereCollider>()->SetTrigger(true);
        bonus->AddComponent<BonusTavik>();
        x += 2;
    }
    Place("BonusTavikText", {0, 0, 0})->AddComponent<engine::Text>()->SetEnabled(false);
    Place("BonusTavikUI", {0, 0, 0})->AddComponent<engine::Image>()->SetEnabled(false);

    auto* bag = Place(kBag, {0, 0, 0})->AddComponent<Bag>();
    bag->m_skin = engine::GuiSkin::Create("BagSkin");
    bag->m_tBag = std::make_shared<engine::Texture>("BagPicture", 70, 70);
    // The list index follows this order, from 0 for HelpItem to 4 for KeyItem, so inserting an
    // item in the middle shifts the ones after it.
    for (const char* item : {"HelpItem", "NotebookItem", "ShieldItem", "SortItItem", "KeyItem"})
        bag->m_tItems.push_back(std::make_shared<engine::Texture>(item, 70, 70));
}

// This runs during static initialisation, before any function of this file is used, so the models
// are known by the time a character asks for one. The bool just gives the lambda a place to run.
const bool s_registered = [] {
    using engine::WrapMode;
    engine::AnimationLibrary::RegisterModel(
        "Hope", {{"fly", 1.f, WrapMode::Loop}, {"idle", 2.f, WrapMode::Loop}});
    engine::AnimationLibrary::RegisterModel(
        "Walker", {{"walk", 1.f, WrapMode::Loop}, {"idle", 2.f, WrapMode::Loop},
                   {"give", 1.5f, WrapMode::Once}});
    engine::AnimationLibrary::RegisterModel("Rock", {{"Move", 1.f, WrapMode::Once}});
    engine::Material::Register("OutlineEffect/Outline",
                               std::make_shared<engine::Material>("Outline"));
    return true;
}();

}  // namespace

// BuildMarkers has to run before BuildLadder, which needs the level root; the other steps don't
// look up each other's objects. A second call would create everything again, as Place never looks
// for an existing object.
void BuildScriptedWorld() {
    BuildMarkers();
    BuildWalkersAndFliers();
    BuildPropDoor();
    BuildLadder();
    BuildCaveFire();
    BuildRock();
    BuildTriggers();
    BuildGemGiver();
    BuildPickupsAndBag();
}

}  // namespace worldtest
