#include "content/scenes/level3/LavaPath.h"

#include <string>

#include "content/scenes/ScenePieces.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOverlays.h"
#include "engine/ui/Text.h"
#include "game/exercises/PushRockMiniGame.h"
#include "game/state/levelSaveTrigger.h"
#include "game/world/DropRock.h"
#include "game/world/FireSpritFlyAway.h"

namespace level3 {

using engine::GameObject;
using engine::Vector3;
using namespace scene_pieces;

namespace {

// A spirit hovering over the path; it flies off when its talk or its
// station is done.
void Spirit(const char* name, Vector3 at) {
    GameObject* spirit = Place(name, at);
    spirit->AddComponent<engine::MeshRenderer>();
    spirit->AddComponent<FireSpritFlyAway>()->m_vTargetPosition = at + Vector3(0, 12, 30);
}

// A save trigger across the whole path.
void SaveTrigger(GameObject& root, const char* name, float z) {
    GameObject* trigger = Place(name, {0, 1, z}, root.transform());
    auto* volume = trigger->AddComponent<engine::BoxCollider>();
    volume->SetSize({16, 3, 1});
    volume->SetTrigger(true);
    trigger->AddComponent<levelSaveTrigger>();
}

// Rocks slide down into three slots on the west side of the path; the
// player pushes them off from the points in front of the slots.
void MakeRockGame(GameObject& root) {
    constexpr float kSlotX = -12.f, kPushX = -10.f;
    constexpr float kSlotZ[] = {36, 40, 44};
    GameObject* game = Place("RockGame", {kSlotX, 0, 40});
    auto* play = game->AddComponent<PushRockMiniGame>();
    for (int i = 0; i < 3; ++i) {
        GameObject* rock = Place("LavaRock" + std::to_string(i + 1), {kSlotX, 11, kSlotZ[i]});
        rock->AddComponent<engine::MeshRenderer>();
        rock->AddComponent<engine::SphereCollider>()->SetRadius(0.8f);
        rock->AddComponent<engine::Animation>()->AddClip({"Move", 1.f, engine::WrapMode::Once});
        rock->AddComponent<DropRock>();
        Place("Text", {0, 0, 0}, rock->transform())
            ->AddComponent<engine::Text>()
            ->SetEnabled(false);
        play->Rocks.emplace_back(rock);
        play->RockFallToPos.push_back(i);
        play->MoveToPos[static_cast<std::size_t>(i)] =
            Place("RockPushPoint" + std::to_string(i + 1), {kPushX, 1, kSlotZ[i]});
    }
    play->TriggerPos = Place("RockGameStand", {-7, 0, 40});
    // The game closes the slope off at both ends while it runs.
    for (float z : {33.f, 47.f}) {
        GameObject* barrier = Place("RockBarrier" + std::to_string(int(z)), {-8, 1, z});
        auto* wall = barrier->AddComponent<engine::BoxCollider>();
        wall->SetSize({10, 3, 1});
        wall->SetEnabled(false);
        play->Barriers.emplace_back(barrier);
    }
    play->CameraID = kRockViewId;
    CameraView(root, kRockViewId, {-4, 10, 40}, {kSlotX, 1, 40});
    play->fMin = 1.f;
    play->fMax = 2.f;
    GameObject* boom = Place("RockExplosion", {kSlotX, 1, 40});
    boom->SetActive(false);
    play->explosionCutscene = boom;
    play->m_stream1Texture = engine::Texture::Create("LavaStream1", 64, 48);
    play->m_stream2Texture = engine::Texture::Create("LavaStream2", 64, 48);
    play->m_stream3Texture = engine::Texture::Create("LavaStream3", 64, 48);
    play->endCutsceneLength = 4.f;
    Place("Overlay", {0, 0, 0})->AddComponent<engine::OverlayTexture>()->SetEnabled(false);
}

}  // namespace

void MakeLavaPath(GameObject& root) {
    // The first spirit guards the fountains; the last waits past the stations.
    Spirit("FirespiritA", {0, 2.5f, 25});
    Place("Fountains", {0, 0, 26})->AddComponent<engine::MeshRenderer>();
    Spirit("FirespiritD", {0, 2.5f, 102});
    SaveTrigger(root, "saveTrigger1", 30);
    MakeRockGame(root);
    SaveTrigger(root, "saveTrigger2", 50);
    // The gem waits by the last spirit, and the eagle past the stations, so
    // that the way home does not lead back over the save triggers.
    if (GameObject* gem = GameObject::Find("Gem3")) gem->transform()->SetPosition({-2, 1, 104});
    if (GameObject* waiting = GameObject::Find("EagleEndPos"))
        waiting->transform()->SetPosition({8, 0.5f, 98});
}

}  // namespace level3
