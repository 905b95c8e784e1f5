#include "content/scenes/level1/Chest.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/ui/ScreenTemplates.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/exercises/OpenChest.h"
#include "game/world/CharacterInteraction.h"
#include "game/world/ChestInteraction.h"
#include "game/world/ObjectMovement.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The chest stands ahead of the cave's entrance, by the mid-level save.
constexpr Vector3 kChest(0, 0, 32);
constexpr const char* kBurst = "Effects/ChestBurst";

GameObject* Place(std::string name, const Vector3& at, engine::Transform* parent) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->transform()->SetPosition(at);
    return object;
}

ObjectMovement* Mover(GameObject& object, const Vector3& by) {
    auto* mover = object.AddComponent<ObjectMovement>();
    mover->bPosition = true;
    mover->m_vMovement = by;
    return mover;
}

const bool s_registered = [] {
    engine::AudioClip::Register("AudioSounds/Sounds/sfx_chest_opening", 1.5f);
    engine::AudioClip::Register("AudioSounds/Sounds/sfx_chest_scroll", 0.2f);
    engine::Resources::RegisterTemplate(kBurst, [](GameObject& effect) {
        effect.AddComponent<engine::ParticleSystem>();
    });
    return true;
}();

}  // namespace

void MakeChest(GameObject& root) {
    engine::Transform* level = root.transform();
    // The chest's view for the lock, the burst's place and where Hope lands.
    // The view is taken from between the player and the chest, so nothing
    // stands between the camera and the lock's arrows.
    Place("_[id]31000_chestview", kChest + Vector3(0, 1.6f, -1.8f), level);
    Place("_[id]31000_chestview.Target", kChest + Vector3(0, 1, 0), level);
    Place("_[id]31020_chestburst", kChest + Vector3(0, 1.5f, 0), level);
    Place("_[id]31022_hopelands", kChest + Vector3(1.5f, 2.f, -2.f), level);

    // The chest and its walk-up: reaching it starts the lock. The walk-up is
    // automatic, so that it is known as the chest's marker and Hope's first
    // talk switches it off; like every automatic character it stands a unit
    // above the ground the player is set down on. It faces the way the
    // player comes, who is stood before it.
    Place("Level1_Chest", kChest, nullptr)->AddComponent<ChestInteraction>();
    GameObject* walkUp = Place("FakeChestCharacter", kChest + Vector3(0, 1, -2.5f), nullptr);
    walkUp->transform()->SetRotation(engine::math::Euler(0.f, 180.f, 0.f));
    auto* approach = walkUp->AddComponent<CharacterInteraction>();
    approach->InteractionRadius = 3.f;
    approach->IsAutomatic = true;

    // The lid carries the three lamps on its materials 1 to 3.
    GameObject* lid = Place("_[id]31019_chestlid", kChest + Vector3(0, 1, 0), level);
    Mover(*lid, {0, 0.6f, 0});
    auto* lidRenderer = lid->AddComponent<engine::MeshRenderer>();
    std::vector<std::shared_ptr<engine::Material>> lamps;
    for (const char* name : {"ChestWood", "ChestLamp2", "ChestLamp1", "ChestLamp3"})
        lamps.push_back(std::make_shared<engine::Material>(name));
    lidRenderer->SetSharedMaterials(lamps);
    GameObject* door = Place("CaveDoor", kChest + Vector3(0, 1.5f, 6), nullptr);
    Mover(*door, {0, 3.5f, 0});
    door->AddComponent<engine::BoxCollider>()->SetSize({4, 3, 0.5f});

    // The arrows over and under the three wheels. Their trigger colliders
    // catch the pointer's ray without stopping a player who walks past the
    // chest to the door.
    for (int i = 0; i < 6; ++i) {
        const int wheel = i < 3 ? i : 5 - i;
        GameObject* arrow = Place("Cube" + std::to_string(i),
                                  kChest + Vector3(float(wheel - 1) * 0.5f, i < 3 ? 1.3f : 0.7f, -0.6f),
                                  nullptr);
        auto* box = arrow->AddComponent<engine::BoxCollider>();
        box->SetSize({0.3f, 0.2f, 0.1f});
        box->SetTrigger(true);
    }

    // The lock, asleep until the chest starts it. Its words are a kinder
    // thing to tell oneself: "I can cope".
    GameObject* lockObject = GameObject::Create("OpenChest");
    lockObject->SetActive(false);
    auto* lock = lockObject->AddComponent<OpenChest>();
    lock->SetEnabled(false);
    lock->ListOne = {"I", "They", "Nobody"};
    lock->ListTwo = {"can", "never", "won't"};
    lock->ListThree = {"cope", "fail", "care"};
    lock->CorrectAnswer = {0, 0, 0};
    engine::RectTransform* canvas = ui::Canvas("ChestWords", 5);
    for (int i = 0; i < 3; ++i) {
        engine::Text* word = ui::Label(
            ui::Panel("Word" + std::to_string(i), canvas, {200, 60}, {float(i - 1) * 220.f, -200.f}),
            {.text = "", .fontSize = 32});
        word->SetEnabled(false);
        lock->m_threeWords[std::size_t(i)] = word;
    }
    lock->strCameraID = "31000";
    lock->ChestLid = lid;
    lock->CaveDoor = door;
    for (auto* lamp : {&lock->m_chestLight1, &lock->m_chestLight2, &lock->m_chestLight3})
        *lamp = engine::Texture::Create("ChestLampUnlit", 64, 64);
    for (auto* lamp : {&lock->m_chestLight1y, &lock->m_chestLight2y, &lock->m_chestLight3y})
        *lamp = engine::Texture::Create("ChestLampLit", 64, 64);
    lock->m_gTuiFlyoutparticle = kBurst;
    lockObject->SetActive(true);
}
