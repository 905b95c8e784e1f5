#pragma once
// A conversation at a level: the runner and the dialogue canvas on "GUI",
// the level's interface objects "L1GUI".."L7GUI" below it, the camera, the
// player "Boy", Hope, and the level root that holds the point-ID markers.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "game/world/HopeTalk.h"
#include "tests/game/conversation/ConversationFixture.h"
#include "tests/game/state/SceneFixture.h"

class LevelsTest : public ConversationTest {
protected:
    void SetUp() override {
        ConversationTest::SetUp();
        camera = engine::GameObject::Create("Main Camera")->AddComponent<stand_in::CameraMovement>();
        player = engine::GameObject::Create("Boy");
        movement = player->AddComponent<stand_in::PlayerMovement>();
        hope = engine::GameObject::Create("Hope")->AddComponent<HopeTalk>();
        for (int n = 1; n <= 7; ++n)
            levelGui[n - 1] = engine::GameObject::Create("L" + std::to_string(n) + "GUI", gui->transform());
    }

    // The level's root ("Level1".."Level7") with a marker for each point ID,
    // ten units apart along x.
    void Level(int level, std::initializer_list<const char*> points) {
        static const char* const kScenes[] = {"Level1_Cave",  "Level2_Ice",    "Level3_Lava",
                                              "Level4_Cliff", "Level5_Swamp",  "Level6_Bridge",
                                              "Level7_Canyon"};
        engine::Engine::Current().scenes().active.name = kScenes[level - 1];
        Global::CurrentLevelNumber() = level;
        for (int n = 1; n <= 7; ++n) levelGui[n - 1]->SetActive(n == level);
        engine::GameObject* root = engine::GameObject::Create("Level" + std::to_string(level));
        float x = 10.f;
        for (const char* id : points) {
            engine::GameObject* marker =
                engine::GameObject::Create(std::string("_[id]") + id + "_", root->transform());
            marker->transform()->SetPosition({x, 2.f, 0.f});
            x += 10.f;
        }
    }

    // A statement scene of the speaker whose Next names `next`.
    static std::string Scene(const std::string& name, const std::string& speaker,
                             const std::string& next, const std::string& extra = "") {
        return "<scene><sceneName>" + name + "</sceneName><PersonName>" + speaker +
               "</PersonName><QuestionType>Statement</QuestionType>"
               "<object name=\"VoiceText\">" + name + "</object>"
               "<object name=\"NextbuttonExist\">yes</object>"
               "<object name=\"NextSceneName\">" + next + "</object>" + extra + "</scene>";
    }

    // The player presses Next on the current scene (the key, for a scene
    // whose "Global" reads the keys each frame).
    void PressNext() {
        engine::InputDriver::TapKey(engine::KeyCode::RightArrow);
        Global::arrowKey = "right";
        Step();
    }

    stand_in::CameraMovement* camera = nullptr;
    engine::GameObject* player = nullptr;
    stand_in::PlayerMovement* movement = nullptr;
    HopeTalk* hope = nullptr;
    engine::GameObject* levelGui[7] = {};
};
