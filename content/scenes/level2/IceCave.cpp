#include "content/scenes/level2/IceCave.h"

#include <string>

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
    GameObject* top = Place("TopIce", {-15, 3, 5});
    Mover(*top, {0, 0, 0});
    GameObject* bottom = Place("BottomIce", {-15, 1, 5});
    Mover(*bottom, {0, 0, 0});
    script.TopIce = top;
    script.BottomIce = bottom;
    script.NumOfLightsMeltIce.assign(std::begin(kMeltStages), std::end(kMeltStages));
    script.IceAboveMeltPosY = {0.8f, 1.2f};
    script.IceBelowMeltPosY = {-0.4f, -0.6f};
    script.IceMeltCutSceneCamID = "32030";
    CameraView(root, "32030", {-15, 2, 0}, {-15, 2, 5});
    for (int n = 1; n <= kMeltStages[std::size(kMeltStages) - 1]; ++n) {
        GameObject* fire = Place("Light Cave Fire " + std::to_string(n), {-18.f + 2.f * n, 1, 2});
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
    Zone("IceFallCollider", {0, 1, -10}, {4, 2, 4});
    auto* drop = root.AddComponent<IceDropLv2>();
    drop->snowPuff = kSnowPuff;
    float x = -1.5f;
    for (const char* name : kIcicles) {
        GameObject* icicle = Place(name, {x, 6, -13});
        auto* body = icicle->AddComponent<engine::SphereCollider>();
        body->SetRadius(0.3f);
        body->SetTrigger(true);
        drop->IceParts.emplace_back(icicle);
        x += 1.5f;
    }
    if (GameObject* camera = GameObject::Find("Main Camera"))
        camera->AddComponent<CameraShake>()->SetEnabled(false);
}

// The frost the icicles leave on the player until the end of the frost zone.
void MakeFrost() {
    GameObject* overlay = Place("Overlay", {0, 0, 0});
    overlay->AddComponent<engine::OverlayTexture>()->SetEnabled(false);
    GameObject* reset = Place("FrostResetPos", {0, 0, -16});
    GameObject* finish = Zone("FrostFinishPos", {0, 1, -3}, {8, 2, 2});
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
    GameObject* door = Marker(root, "32003", "icecavedoor", {10, 1.5f, 10});
    door->AddComponent<engine::MeshRenderer>()->SetLocalBounds(engine::Bounds({0, 0, 0}, {3, 3, 0.5f}));
    door->AddComponent<engine::MeshCollider>()->SetMeshBounds(engine::Bounds({0, 0, 0}, {3, 3, 0.5f}));
    auto* opening = door->AddComponent<IceCaveDoor>();
    opening->IceDoorMouseOverTexture = engine::Texture::Create("IceDoorPointer", 32, 32);
    opening->IceDoorMouseOriTexture = engine::Texture::Create("PlainPointer", 32, 32);
    GameObject* shine = Place("FakeDoorShine", {10, 1, 9.5f});
    shine->transform()->SetRotation(engine::math::Euler({0, 180, 0}));
    for (auto [id, what, x, by] : {std::tuple{"32009", "icedoorleft", 9.f, -2.f},
                                   std::tuple{"32010", "icedoorright", 11.f, 2.f}}) {
        GameObject* half = Marker(root, id, what, {x, 1.5f, 10});
        Mover(*half, {by, 0, 0});
        half->AddComponent<IceDoorObjMovement>()->bRotation = true;
    }
    Zone("LeftDoorTrigger", {7, 1.5f, 10}, {1, 3, 1})->AddComponent<LeftDoorTriggerEnter>();
    Zone("RightDoorTrigger", {13, 1.5f, 10}, {1, 3, 1})->AddComponent<RightDoorTriggerEnter>();
    Marker(root, "32002", "hopedoor", {8, 3, 8});
}

// The yeti held in three blocks of ice, and the zone that starts its event.
void MakeYeti(GameObject& root) {
    GameObject* yeti = Place("Yeti", {15, 0, -12});
    yeti->AddComponent<CharacterInteraction>()->SetEnabled(false);
    GameObject* event = Place("YetiIceMelt", {15, 0, -12});
    auto* melt = event->AddComponent<MeltIceYeti>();
    float x = 14.f;
    for (const char* name : kYetiIce) {
        GameObject* block = Place(name, {x, 1, -11});
        Solid(*block, {1, 2, 1});
        melt->IceParts.emplace_back(block);
        x += 1.f;
    }
    melt->ZoneBox = Zone("YetiZone", {15, 1, -6}, {4, 2, 2});
    melt->WalkToPosition = Place("YetiWalkTo", {15, 0, -9});
    Marker(root, "32020", "hopeyeti", {16, 3, -10});
    CameraView(root, "22004", {12, 2, -14}, {15, 1, -12});
}

}  // namespace

void MakeIceCave(GameObject& root) {
    auto* script = root.AddComponent<LevelTwoScript>();
    MakeIceDoor(root, *script);
    MakeIceFall(root);
    MakeFrost();
    MakeCaveDoor(root);
    MakeYeti(root);
    Marker(root, "32044", "hopecave", {-12, 3, 0});
    // An invisible stop on the cave path: reaching it is what calls Hope. Its
    // walk-up sets the player down a unit below it, on the ground.
    Place("FakeTuiIceCave", {-12, 1, 0})->AddComponent<CharacterInteraction>()->IsAutomatic = true;
}

}  // namespace level2
