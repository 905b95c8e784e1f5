#include "content/scenes/level2/IceCave.h"

#include <string>

#include "content/scenes/LevelCharacters.h"
#include "content/scenes/ScenePieces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOverlays.h"
#include "game/levels/IceCaveDoor.h"
#include "game/levels/IceDoorObjMovement.h"
#include "game/levels/IceDropLv2.h"
#include "game/levels/MeltIceYeti.h"
#include "game/levels/PlayerFreeze.h"
#include "game/levels/levelscript/LevelTwoScript.h"
#include "game/state/levelSaveTrigger.h"
#include "game/world/CameraShake.h"
#include "game/world/CaveFireInteraction.h"
#include "game/world/CharacterInteraction.h"
#include "game/world/triggerflags/TriggerFlags.h"

namespace level2 {
namespace {

using engine::GameObject;
using engine::Vector3;
using namespace scene_pieces;

constexpr const char* kSnowPuff = "Effects/SnowPuff";

// The door of ice at the cave's back, in two slabs that part as it melts.
void MakeIceDoor(GameObject& root, LevelTwoScript& script) {
    GameObject* top = Place("TopIce", {0, 3, 50});
    Mover(*top, {0, 0, 0});
    GameObject* bottom = Place("BottomIce", {0, 1, 50});
    Mover(*bottom, {0, 0, 0});
    script.TopIce = top;
    script.BottomIce = bottom;
    script.NumOfLightsMeltIce.assign(std::begin(kMeltStages), std::end(kMeltStages));
    script.IceAboveMeltPosY = {0.8f, 1.2f};
    script.IceBelowMeltPosY = {-0.4f, -0.6f};
    script.IceMeltCutSceneCamID = "32030";
    CameraView(root, "32030", {0, 2, 44}, {0, 2, 50});
    // The cave fires, left and right of the path before the ice door.
    for (int n = 1; n <= kMeltStages[std::size(kMeltStages) - 1]; ++n) {
        GameObject* fire = Place("Light Cave Fire " + std::to_string(n),
                                 {n % 2 ? -2.5f : 2.5f, 1, 38.f + 2.f * float(n)});
        fire->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        auto* light = fire->AddComponent<engine::Light>();
        light->SetIntensity(0.f);
        light->SetEnabled(false);
        fire->AddComponent<CaveFireInteraction>();
    }
}

// The icicles of the roof and the snow they burst into.
void MakeIceFall(GameObject& root) {
    engine::Resources::RegisterTemplate(kSnowPuff, [](GameObject& puff) {
        puff.AddComponent<engine::ParticleSystem>();
    });
    Zone("IceFallCollider", {0, 1, 6}, {4, 2, 3});
    auto* drop = root.AddComponent<IceDropLv2>();
    drop->snowPuff = kSnowPuff;
    // Beside the path, so that a player who keeps going is seldom hit.
    float x = -3.f;
    for (const char* name : kIcicles) {
        GameObject* icicle = Place(name, {x, 6, 10});
        auto* body = icicle->AddComponent<engine::SphereCollider>();
        body->SetRadius(0.3f);
        body->SetTrigger(true);
        drop->IceParts.emplace_back(icicle);
        x += 3.f;
    }
    if (GameObject* camera = GameObject::Find("Main Camera"))
        camera->AddComponent<CameraShake>()->SetEnabled(false);
}

// The frost the icicles leave on the player until the end of the frost zone.
void MakeFrost() {
    GameObject* overlay = Place("Overlay", {0, 0, 0});
    overlay->AddComponent<engine::OverlayTexture>()->SetEnabled(false);
    GameObject* reset = Place("FrostResetPos", {0, 0, 4});
    GameObject* finish = Zone("FrostFinishPos", {0, 1, 14}, {8, 2, 2});
    for (const char* body : {"Boy", "Girl"}) {
        GameObject* player = GameObject::Find(body);
        if (!player) continue;
        auto* frost = player->AddComponent<PlayerFreeze>();
        frost->CollideObjectName = "Icicle";
        frost->Overlay = overlay;
        frost->ResetPos = reset;
        frost->FinishPos = finish;
        frost->m_resourceNameBase1Texture = engine::Texture::Create("FrostStage1", 1024, 768);
        frost->m_resourceNameBase2Texture = engine::Texture::Create("FrostStage2", 1024, 768);
        frost->m_resourceNameBase3Texture = engine::Texture::Create("FrostStage3", 1024, 768);
        frost->m_resourceNameBase4Texture = engine::Texture::Create("FrostStage4", 1024, 768);
    }
}

// The cave door that only the fire-person's fire opens, and its two halves.
void MakeCaveDoor(GameObject& root) {
    GameObject* door = Marker(root, "32003", "icecavedoor", {0, 1.5f, 34});
    door->AddComponent<engine::MeshRenderer>()->SetLocalBounds(engine::Bounds({0, 0, 0}, {3, 3, 0.5f}));
    door->AddComponent<engine::MeshCollider>()->SetMeshBounds(engine::Bounds({0, 0, 0}, {3, 3, 0.5f}));
    auto* opening = door->AddComponent<IceCaveDoor>();
    opening->IceDoorMouseOverTexture = engine::Texture::Create("IceDoorPointer", 32, 32);
    opening->IceDoorMouseOriTexture = engine::Texture::Create("PlainPointer", 32, 32);
    GameObject* shine = Place("FakeDoorShine", {0, 1, 33.5f});
    shine->transform()->SetRotation(engine::math::Euler({0, 180, 0}));
    for (auto [id, what, x, by] : {std::tuple{"32009", "icedoorleft", -1.f, -2.f},
                                   std::tuple{"32010", "icedoorright", 1.f, 2.f}}) {
        GameObject* half = Marker(root, id, what, {x, 1.5f, 34});
        Mover(*half, {by, 0, 0});
        half->AddComponent<IceDoorObjMovement>()->bRotation = true;
    }
    Zone("LeftDoorTrigger", {-3, 1.5f, 34}, {1, 3, 1})->AddComponent<LeftDoorTriggerEnter>();
    Zone("RightDoorTrigger", {3, 1.5f, 34}, {1, 3, 1})->AddComponent<RightDoorTriggerEnter>();
    Marker(root, "32002", "hopedoor", {-2, 3, 32});
}

// The yeti held in three blocks of ice, and the zone that starts its event.
void MakeYeti(GameObject& root) {
    // Talkable once the ice is gone.
    level_characters::Character("Yeti", {0, 0, 60})->GetComponent<CharacterInteraction>()->SetEnabled(false);
    GameObject* shield = Place("Shield", {0.7f, 1.2f, 61});
    shield->AddComponent<engine::MeshRenderer>();
    GameObject* event = Place("YetiIceMelt", {0, 0, 60});
    auto* melt = event->AddComponent<MeltIceYeti>();
    float x = -1.f;
    for (const char* name : kYetiIce) {
        GameObject* block = Place(name, {x, 1, 59});
        Solid(*block, {1, 2, 1});
        melt->IceParts.emplace_back(block);
        x += 1.f;
    }
    melt->ZoneBox = Zone("YetiZone", {0, 1, 54}, {4, 2, 2});
    melt->WalkToPosition = Place("YetiWalkTo", {0, 0, 56});
    Marker(root, "32020", "hopeyeti", {2, 3, 57});
    CameraView(root, "22004", {3, 2.5f, 53}, {0, 1, 59});
}

}  // namespace

void MakeIceCave(GameObject& root) {
    auto* script = root.AddComponent<LevelTwoScript>();
    MakeIceDoor(root, *script);
    MakeIceFall(root);
    MakeFrost();
    MakeCaveDoor(root);
    MakeYeti(root);
    // An invisible stop past the cave door: reaching it is what calls Hope,
    // once the fire has opened the door. Its walk-up sets the player down a
    // unit below it, on the ground.
    Marker(root, "32044", "hopecave", {-2, 3, 40});
    Place("FakeTuiIceCave", {0, 1, 39})->AddComponent<CharacterInteraction>()->IsAutomatic = true;
    // The ember the fire person hands to Cass, and Cass to the player.
    Place("Ember", {-8, 1, 30})->AddComponent<engine::MeshRenderer>();
    // The two mid-level saves: past the cave door, and before the yeti.
    for (auto [name, z] : {std::pair{"saveTrigger1", 37.f}, std::pair{"saveTrigger2", 52.f}})
        Zone(name, {0, 1, z}, {6, 3, 1})->AddComponent<levelSaveTrigger>();
}

}  // namespace level2
