// The level 1 chest lock: three word wheels turned by the arrows on the
// chest, lamps that follow the right words, the lid and the cave door that
// open, and Hope's talk once she has landed.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/conversation/StatementBox.h"
#include "content/scenes/level1/Chest.h"
#include "game/exercises/OpenChest.h"
#include "game/world/CameraMovement.h"
#include "game/world/ChestInteraction.h"
#include "game/world/HopeTalk.h"
#include "game/world/ObjectMovement.h"
#include "tests/game/exercises/ExerciseFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kStep = 0.02f;

class ChestLockTest : public ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        engine().SetFrameTime(kStep);
        engine().scenes().active.name = "Level1_Cave";
        AtLevel(1);
        GameObject* level = GameObject::Create("Level1");
        for (const char* point : {"[id]31000_chestview", "[id]31020_burst", "[id]31022_hopelands"})
            GameObject::Create(point, level->transform());
        GameObject::Find("[id]31022_hopelands")->transform()->SetPosition({0, 2, 3});

        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        cameraRig = camera->AddComponent<CameraMovement>();
        cameraRig->SetEnabled(false);  // arrival is the test's to say

        // Up arrows over the wheels, down arrows below them.
        for (int i = 0; i < 6; ++i) {
            GameObject* arrow = GameObject::Create("Cube" + std::to_string(i));
            const int column = i < 3 ? i : 5 - i;
            arrow->transform()->SetPosition({static_cast<float>(column - 1) * 2.f, i < 3 ? 1.f : -1.f, 8.f});
            arrow->AddComponent<engine::BoxCollider>();
        }

        GameObject* lidObject = GameObject::Create("ChestLid");
        lidObject->transform()->SetPosition({0, -5, 20});
        lid = lidObject->AddComponent<ObjectMovement>();
        lid->bPosition = true;
        lid->m_vMovement = {0, 1, 0};
        renderer = lidObject->AddComponent<engine::MeshRenderer>();
        std::vector<std::shared_ptr<engine::Material>> materials;
        for (int i = 0; i < 4; ++i) materials.push_back(std::make_shared<engine::Material>("lamp"));
        renderer->SetSharedMaterials(materials);
        GameObject* doorObject = GameObject::Create("CaveDoor");
        door = doorObject->AddComponent<ObjectMovement>();
        door->bPosition = true;
        door->m_vMovement = {0, 3, 0};

        GameObject::Create("Boy")->transform()->SetPosition({0, 0, -2});
        engine::AudioClip::Register("AudioSounds/Sounds/sfx_chest_opening", 1.f);
        engine::AudioClip::Register("AudioSounds/Sounds/sfx_chest_scroll", 0.2f);
        hope = GameObject::Create("Hope")->AddComponent<HopeTalk>();
        chest = GameObject::Create("Level1_Chest")->AddComponent<ChestInteraction>();

        GameObject* object = GameObject::Create("OpenChest");
        object->SetActive(false);
        lock = object->AddComponent<OpenChest>();
        lock->SetEnabled(false);
        lock->ListOne = {"I", "You", "We"};
        lock->ListTwo = {"can", "must", "never"};
        lock->ListThree = {"try", "win", "stop"};
        lock->CorrectAnswer = {0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            auto* text = GameObject::Create("Word" + std::to_string(i), object->transform())
                             ->AddComponent<engine::Text>();
            text->SetEnabled(false);
            lock->m_threeWords[static_cast<std::size_t>(i)] = text;
        }
        lock->strCameraID = "31000";
        lock->ChestLid = lidObject;
        lock->CaveDoor = doorObject;
        for (auto* lamp : {&lock->m_chestLight1, &lock->m_chestLight2, &lock->m_chestLight3})
            *lamp = std::make_shared<engine::Texture>("unlit", 1, 1);
        for (auto* lamp : {&lock->m_chestLight1y, &lock->m_chestLight2y, &lock->m_chestLight3y})
            *lamp = std::make_shared<engine::Texture>("lit", 1, 1);
        object->SetActive(true);
    }

    // Opens the lock as the chest does and lets the camera arrive.
    void Open() {
        lock->SetEnabled(true);
        Step();
        cameraRig->m_bArrivedAtTarget = true;
        Step();
    }
    std::string Shown(int wheel) { return lock->m_threeWords[static_cast<std::size_t>(wheel)]->text(); }
    void ClickArrow(int cube) {
        const Vector3 at = GameObject::Find("Cube" + std::to_string(cube))->transform()->position();
        const Vector3 screen = engine::Camera::main()->WorldToScreenPoint(at);
        engine::InputDriver::Click({screen.x, screen.y});
        Step(2);
    }
    // Turns the wheel down until it shows the word at `index`.
    void Set(int wheel, int index) {
        for (int guard = 0; guard < 3 && lock->Index[static_cast<std::size_t>(wheel)] != index; ++guard)
            ClickArrow(5 - wheel);
    }
    std::string Lamp(std::size_t material) {
        auto texture = renderer->sharedMaterials()[material]->mainTexture();
        return texture ? texture->name() : "";
    }

    CameraMovement* cameraRig = nullptr;
    ObjectMovement* lid = nullptr;
    ObjectMovement* door = nullptr;
    engine::Renderer* renderer = nullptr;
    HopeTalk* hope = nullptr;
    ChestInteraction* chest = nullptr;
    OpenChest* lock = nullptr;
};

TEST_F(ChestLockTest, NeverStartsSolvedNorOnAThirdWordAndShowsWordsOnceTheCameraArrives) {
    for (int run = 0; run < 20; ++run) {
        // Every wheel's answer runs through 0, 1 and 2.
        const std::array<int, 3> answer{run % 3, (run / 3) % 3, (run / 9) % 3};
        GameObject* object = GameObject::Create("Probe");
        object->SetActive(false);
        auto* probe = object->AddComponent<OpenChest>();
        probe->CorrectAnswer = answer;
        probe->m_bIs2D = true;
        object->SetActive(true);
        Step();
        EXPECT_NE(probe->Index, probe->CorrectAnswer) << run;
        for (int index : probe->Index) EXPECT_LT(index, 2) << run;
        engine::Destroy(object);
    }
    lock->CorrectAnswer = {0, 0, 0};
    lock->SetEnabled(true);
    Step(3);
    EXPECT_FALSE(lock->m_threeWords[0]->IsEnabled());
    cameraRig->m_bArrivedAtTarget = true;
    Step();
    ASSERT_TRUE(lock->m_threeWords[0]->IsEnabled());
    const std::array<std::array<std::string, 3>, 3> lists{lock->ListOne, lock->ListTwo, lock->ListThree};
    for (std::size_t wheel = 0; wheel < 3; ++wheel)
        EXPECT_EQ(Shown(static_cast<int>(wheel)), lists[wheel][static_cast<std::size_t>(lock->Index[wheel])]);
}

// One click on an arrow turns its wheel by one word, wrapping at both ends.
TEST_F(ChestLockTest, EachArrowTurnsItsWheelOneWordPerClickAndWraps) {
    lock->CorrectAnswer = {2, 2, 2};  // out of reach of the clicks below
    Open();
    struct Case {
        int cube, wheel, from, to;
    };
    const Case cases[] = {{0, 0, 0, 2}, {0, 0, 2, 1}, {5, 0, 1, 2}, {5, 0, 2, 0},
                          {1, 1, 0, 2}, {4, 1, 2, 0}, {2, 2, 1, 0}, {3, 2, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cube);
        lock->Index = {0, 0, 0};
        lock->Index[static_cast<std::size_t>(c.wheel)] = c.from;
        ClickArrow(c.cube);
        EXPECT_EQ(lock->Index[static_cast<std::size_t>(c.wheel)], c.to);
        const auto& list = c.wheel == 0 ? lock->ListOne : c.wheel == 1 ? lock->ListTwo : lock->ListThree;
        EXPECT_EQ(Shown(c.wheel), list[static_cast<std::size_t>(c.to)]);
    }
}

TEST_F(ChestLockTest, ThreeRightWordsLightTheLampsOpenTheChestAndHopeTalksOnceLanded) {
    engine::AudioSystem::Get().ClearEvents();
    Open();
    lock->Index[2] = 1;
    Set(0, 0);
    EXPECT_EQ(Lamp(3), "lit");
    EXPECT_EQ(Lamp(2), "unlit");
    Set(1, 0);
    EXPECT_EQ(Lamp(1), "lit");
    EXPECT_FALSE(lid->m_bStartMoving);
    Set(2, 0);
    EXPECT_EQ(Lamp(2), "lit");
    EXPECT_TRUE(lid->m_bStartMoving);
    EXPECT_TRUE(door->m_bStartMoving);

    // Solved: the arrows turn nothing.
    ClickArrow(0);
    EXPECT_EQ(lock->Index, (std::array<int, 3>{0, 0, 0}));

    ASSERT_TRUE(engine().RunUntil([&] { return hope->m_bMovingToTarget; }, 200));
    EXPECT_TRUE(lock->m_bTuiStartFlying);
    EXPECT_FALSE(chest->IsEnabled());
    EXPECT_FALSE(runner->IsEnabled());
    int plays = 0;
    for (const engine::AudioEvent& e : engine::AudioSystem::Get().events())
        plays += e.clip == "sfx_chest_opening" && (e.kind == engine::AudioEvent::Kind::Play ||
                                                   e.kind == engine::AudioEvent::Kind::PlayOneShot);
    EXPECT_EQ(plays, 1);

    ASSERT_TRUE(engine().RunUntil([&] { return !lock->IsEnabled(); }, 400));
    EXPECT_FALSE(hope->m_bMovingToTarget);
    EXPECT_TRUE(runner->IsEnabled());
    EXPECT_EQ(Global::CurrentInteractNPC(), "Hope");
    EXPECT_EQ(runner->m_currentTuiScene(), "HopeScene1");
    Step();
    EXPECT_TRUE(Shows(canvas->statementBox));
    EXPECT_EQ(TextOf(canvas->statementBox->characterName), "Hope");
    EXPECT_EQ(TextOf(canvas->statementBox->dialogueText).rfind("Thank you for letting me out!", 0), 0u);
}

// The resume marks the chest open on a disabled lock; Hope talks only
// when "GUI" is there.
TEST_F(ChestLockTest, AResumedOpenChestWaitsForGUIBeforeHopeTalks) {
    gui->SetActive(false);
    lock->SetEnabled(true);
    lock->SetTuiStartFlying(true);
    Step(5);
    EXPECT_TRUE(lock->IsEnabled());
    gui->SetActive(true);
    Step();
    EXPECT_FALSE(lock->IsEnabled());
    EXPECT_EQ(runner->m_currentTuiScene(), "HopeScene1");
}

// The cave's own chest, as the level holds it: opened by walking up to it,
// solved on its arrows through the chest view, and Hope's first words.
class CaveChestTest : public ExerciseTest {
protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        MakeChest(*InLevelScene(1, "Level1_Cave"));
        lock = GameObject::Find("OpenChest")->GetComponent<OpenChest>();
        Step();
    }
    void Click(const std::string& arrow) {
        const Vector3 at = GameObject::Find(arrow)->transform()->position();
        const Vector3 screen = engine::Camera::main()->WorldToScreenPoint(at);
        engine::InputDriver::Click({screen.x, screen.y});
        Step(2);
    }

    OpenChest* lock = nullptr;
};

TEST_F(CaveChestTest, TheRightWordsOpenTheChestAndHopeThanksThePlayer) {
    lock->SetEnabled(true);  // as the chest does while the player stands at it
    ASSERT_TRUE(engine().RunUntil([&] { return lock->m_bTextEnabled; }, 400));
    for (int wheel = 0; wheel < 3; ++wheel) {
        for (int guard = 0; guard < 3 && lock->Index[std::size_t(wheel)] != 0; ++guard)
            Click("Cube" + std::to_string(wheel));
        EXPECT_EQ(lock->m_threeWords[std::size_t(wheel)]->text(), (std::array<const char*, 3>{"I", "can", "cope"}[std::size_t(wheel)]));
    }
    EXPECT_TRUE(GameObject::Find("_[id]31019_chestlid")->GetComponent<ObjectMovement>()->m_bStartMoving);
    EXPECT_TRUE(GameObject::Find("CaveDoor")->GetComponent<ObjectMovement>()->m_bStartMoving);
    ASSERT_TRUE(engine().RunUntil([&] { return !lock->IsEnabled(); }, 2000));
    Step();
    EXPECT_EQ(TextOf(canvas->statementBox->characterName), "Hope");
    EXPECT_EQ(TextOf(canvas->statementBox->dialogueText).rfind("Thank you for letting me out!", 0), 0u);
}

}  // namespace
