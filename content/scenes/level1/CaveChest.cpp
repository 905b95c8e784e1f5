/*
 * Builds the chest of level 1 with its word lock, the cave door behind it and the markers around
 * it. The lid, the door, the camera's ID and the name of a particle template are handed to the
 * OpenChest component, which also receives the word lists, the lamp pictures and the three wheel
 * texts. The particle template is registered during static initialisation, before the chest can be
 * built.
 */
#include "content/scenes/level1/CaveChest.h"

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/LevelCharacters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Texture.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/exercises/OpenChest.h"
#include "game/world/ChestInteraction.h"
#include "game/world/ObjectMovement.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr const char* kBurst = "ChestBurst";

// The position is a world position, also under a parent; the wheels below rely on this.
GameObject* At(const std::string& name, engine::Transform* parent, const Vector3& at) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetPosition(at);
    return object;
}

ObjectMovement* Mover(GameObject& object, const Vector3& move) {
    auto* mover = object.AddComponent<ObjectMovement>();
    mover->bPosition = true;
    mover->m_vMovement = move;
    return mover;
}

const bool s_registered = [] {
    engine::Resources::RegisterTemplate(kBurst, [](GameObject& root) {
        auto* sparks = root.AddComponent<engine::ParticleSystem>();
        sparks->main().loop = false;
        sparks->main().duration = 1.f;
        sparks->main().startLifetime = 1.5f;
        // At 40 a second for 1 second, a burst gives about 40 sparks, and the last fade 2.5
        // seconds after the start.
        sparks->emission().rateOverTime = 40.f;
    });
    return true;
}();

}  // namespace

void MakeCaveChest(GameObject& root) {
    // The places below are offsets from this point, so the door stands at z 42. The level 1
    // markers in GuideFollowUps.cpp are fixed numbers that start past that door, at z 43, and
    // don't follow when the chest is moved.
    const Vector3 chest{0, 0, 34};
    engine::Transform* level = root.transform();
    At("[id]31018_chestview", level, chest + Vector3(0, 1.6f, -2.5f));
    At("[id]31018_chestview.Target", level, chest + Vector3(0, 0.6f, 0));
    At("[id]31020_chestburst", level, chest + Vector3(0, 1, 0));
    At("[id]31022_hopelanding", level, chest + Vector3(-1.5f, 1.5f, 1));

    At("Level1_Chest", level, chest)->AddComponent<ChestInteraction>();
    level_characters::Character("FakeChestCharacter", chest + Vector3(0, 0, -1.5f), 2.f, true);

    // The lid carries the three lamps, on its materials 1 to 3.
    GameObject* lid = At("_[id]31019_chestlid", level, chest + Vector3(0, 0.8f, 0));
    Mover(*lid, {0, 0.6f, 0.4f});
    std::vector<std::shared_ptr<engine::Material>> materials;
    // The order sets the material index: lamp 2 is at 1, lamp 1 at 2 and lamp 3 at 3, so an index
    // is not a lamp number.
    for (const char* part : {"chest_wood", "chest_lamp2", "chest_lamp1", "chest_lamp3"})
        materials.push_back(std::make_shared<engine::Material>(part));
    lid->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(materials);
    GameObject* door = At("CaveDoor", level, chest + Vector3(0, 0, 8));
    Mover(*door, {0, 4, 0});

    GameObject* lockObject = At("OpenChest", level, chest);
    // The object stays inactive until the lock's fields are filled and the wheels exist. The lock
    // itself is still disabled when the object goes active at the end.
    lockObject->SetActive(false);
    auto* lock = lockObject->AddComponent<OpenChest>();
    lock->SetEnabled(false);
    // The right words read "Hope is near".
    lock->ListOne = {"Hope", "Gloom", "Fear"};
    lock->ListTwo = {"is", "was", "never"};
    lock->ListThree = {"near", "gone", "lost"};
    // One index into each list: 0, 0, 0 picks "Hope", "is", "near", while 0, 1, 0 would pick "Hope
    // was near".
    lock->CorrectAnswer = {0, 0, 0};
    // This is the ID in the name of the chestview marker above, so the two change together.
    lock->strCameraID = "31018";
    lock->ChestLid = lid;
    lock->CaveDoor = door;
    lock->m_gTuiFlyoutparticle = kBurst;
    lock->m_chestLight1 = engine::Texture::Create("chest_lamp1_off", 32, 32);
    lock->m_chestLight1y = engine::Texture::Create("chest_lamp1_on", 32, 32);
    lock->m_chestLight2 = engine::Texture::Create("chest_lamp2_off", 32, 32);
    lock->m_chestLight2y = engine::Texture::Create("chest_lamp2_on", 32, 32);
    lock->m_chestLight3 = engine::Texture::Create("chest_lamp3_off", 32, 32);
    lock->m_chestLight3y = engine::Texture::Create("chest_lamp3_on", 32, 32);
    for (int wheel = 0; wheel < 3; ++wheel) {
        const Vector3 face = chest + Vector3(float(wheel - 1) * 0.5f, 0.5f, -0.6f);
        auto* word = At("Wheel" + std::to_string(wheel), lockObject->transform(), face)->AddComponent<engine::Text>();
        word->SetEnabled(false);
        lock->m_threeWords[std::size_t(wheel)] = word;
        // Cube0..2 turn the wheels up from above, Cube5..3 down from below.
        At("Cube" + std::to_string(wheel), level, face + Vector3(0, 0.3f, 0))
            ->AddComponent<engine::BoxCollider>()
            ->SetSize({0.3f, 0.2f, 0.1f});
        // The lower cubes count backwards: wheel 0 has Cube5, wheel 1 Cube4 and wheel 2 Cube3.
        At("Cube" + std::to_string(5 - wheel), level, face - Vector3(0, 0.3f, 0))
            ->AddComponent<engine::BoxCollider>()
            ->SetSize({0.3f, 0.2f, 0.1f});
    }
    lockObject->SetActive(true);
}
