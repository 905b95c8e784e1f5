#pragma once
// The world an exercise runs in: the dialogue canvas that its screen opens
// under, "GUI" with the talk-scene reader and the conversation runner, and
// the seven level interface objects "L1GUI".."L7GUI" below it, each carrying
// the exercises under test (disabled, until a conversation switches one on).
// A conversation hands off through the level's real talk-scene file.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/RectTransform.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/TalkScenes.h"
#include "game/conversation/TextDisplayCanvas.h"
#include "game/exercises/BarrelGame.h"
#include "game/exercises/Level5MiniGame2.h"
#include "game/screens/NextScreen.h"
#include "game/state/Global.h"
#include "game/world/CameraMovement.h"
#include "game/world/HopeTalk.h"
#include "game/world/PlayerMovement.h"
#include "tests/game/conversation/ConversationFixture.h"

namespace stand_in {

// The level 5 follow-up script on "L5GUI" that Hope's swamp talks hand over
// to: it starts the game her talk led up to, and is done.
class L5TuiTerminateScene : public engine::Component {
protected:
    void OnEnable() override {
        auto* runner = engine::FindOnObject<TalkScenes>("GUI");
        const std::string left = runner ? runner->m_currentTuiScene() : std::string();
        if (left.starts_with("L5HopeScene1")) {
            if (auto* barrels = engine::FindOnObject<BarrelGame>("BarrelGame")) barrels->m_bGameStart = true;
        } else if (left.starts_with("L5HopeScene2")) {
            if (auto* gnats = engine::FindOnObject<Level5MiniGame2>("MiniGame2")) gnats->GameStart = true;
        }
        SetEnabled(false);
    }
};

}  // namespace stand_in

class ExerciseTest : public ConversationTest {
protected:
    void SetUp() override {
        engine::Statics::ResetAll();
        ConversationTest::SetUp();
        // Turns the arrow keys into the one-frame key value.
        engine::GameObject::Create("Global")->AddComponent<Global>();
        for (int n = 1; n <= 7; ++n) {
            levels[n - 1] =
                engine::GameObject::Create("L" + std::to_string(n) + "GUI", gui->transform());
        }
    }

    // Adds the exercise, by its class name, to its level's object, disabled.
    engine::Component* Add(int level, const std::string& className) {
        engine::GameObject* object = levels[level - 1];
        const bool active = object->activeSelf();
        object->SetActive(false);  // so that it does not start enabled
        engine::Component* c = object->AddComponent(className);
        if (c) c->SetEnabled(false);
        object->SetActive(active);
        return c;
    }

    // A level scene as its minigames meet it, at a frame time of 0.02 s: the
    // scene's name and interface object, the main camera with its rig, the
    // player "Boy" and Hope. Returns the level root, "Level" + level.
    engine::GameObject* InLevelScene(int level, const std::string& sceneName) {
        engine().SetFrameTime(0.02f);
        engine().scenes().active.name = sceneName;
        AtLevel(level);
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->AddComponent<CameraMovement>();
        engine::GameObject* player = engine::GameObject::Create("Boy");
        player->AddComponent<engine::CharacterController>();
        player->AddComponent<PlayerMovement>();
        engine::GameObject::Create("Hope")->AddComponent<HopeTalk>();
        return engine::GameObject::Create("Level" + std::to_string(level));
    }

    // Only the current level's interface object is active, as in a run.
    void AtLevel(int level) {
        Global::CurrentLevelNumber() = level;
        for (int n = 1; n <= 7; ++n) levels[n - 1]->SetActive(n == level);
    }

    // The guide's conversation of the level at `scene`, left by its Next
    // link, which hands control to the component that the link names.
    void HandOffFrom(int level, const std::string& scene) {
        AtLevel(level);
        Global::CurrentInteractNPC() = "Guide";
        Global::TempTalkCharacter = "Guide";
        const std::string file = "LevelData/Level " + std::to_string(level) + "/guide_" +
                                 std::to_string(level);
        ASSERT_TRUE(reader->GeneralReadFromXML(engine::Resources::LoadText(file))) << file;
        runner->SetEnabled(true);
        runner->SetCurrentDialogue(scene);
        reader->GetNextSceneName(scene);
        ASSERT_FALSE(runner->IsEnabled()) << scene << " handed nothing off";
    }

    // The open instance of a screen template under the dialogue canvas.
    engine::GameObject* Screen(const std::string& name) const {
        for (engine::Transform* child : canvas->transform()->children()) {
            engine::GameObject* o = child->gameObject();
            if (o->name() == name + "(Clone)" && !o->IsDestroyRequested()) return o;
        }
        return nullptr;
    }

    void PressRight() {
        engine::InputDriver::TapKey(engine::KeyCode::RightArrow);
        Step();
    }
    void ClickNext(engine::GameObject* screen) {
        screen->GetComponent<NextScreen>()->OnNextClicked();
        Step();
    }

    // A mouse drag between two screen points, released at the end.
    void DragMouse(engine::Vector2 from, engine::Vector2 to) {
        Step(engine::InputDriver::Drag(from, to, 3));
    }
    // Screen templates are full-screen: their centre is the screen's.
    static engine::Vector2 OnScreen(const engine::RectTransform* rect) {
        return rect->anchoredPosition() + engine::Vector2(512, 384);
    }

    std::array<engine::GameObject*, 7> levels{};
};
