#pragma once
// The test level with the player, the camera rig and the touch controls, on
// an engine whose frames each run exactly one physics step.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "content/scenes/WorldTestLevel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/input/VirtualInput.h"
#include "game/state/Global.h"
#include "game/world/CameraMovement.h"
#include "game/world/PlayerMovement.h"
#include "game/world/Links.h"
#include "support/EngineFixture.h"

namespace world_test {

// One frame, one physics step.
constexpr float kStep = 0.02f;

class WorldLevelTest : public testing_support::EngineTest {
protected:
    WorldLevelTest() {
        engine().SetFrameTime(kStep);
        engine::Time::SetFixedDeltaTime(kStep);
    }

    void LoadLevel(const std::string& body = "Boy") {
        Global::CurrentPlayerName = body;
        engine().scenes().LoadNow(worldtest::kSceneName);
        Step();
    }

    // The test level with what a test adds before the level wakes (stand-ins
    // of later components, fields a scene would set), under its own name.
    void LoadLevelWith(std::function<void()> extra, const std::string& body = "Boy") {
        const engine::SceneBuilder level = *engine::SceneRegistry::Find(worldtest::kSceneName);
        engine::SceneRegistry::Register(kExtendedLevel, [level, extra] {
            level();
            extra();
        });
        Global::CurrentPlayerName = body;
        engine().scenes().LoadNow(kExtendedLevel);
        engine::SceneRegistry::Unregister(kExtendedLevel);
        Step();
    }
    static constexpr const char* kExtendedLevel = "WorldTestLevelWithStandIns";

    // The loaded test level taken for a level scene: the level root and the
    // build index follow from the scene's name as they do in that level.
    void RunAsScene(const std::string& sceneName) {
        engine::Scene& active = engine().scenes().active;
        active.name = sceneName;
        active.buildIndex = engine().scenes().IndexOf(sceneName);
    }

    engine::GameObject* Player() { return Global::GetPlayer(); }
    PlayerMovement& Movement() { return *Player()->GetComponent<PlayerMovement>(); }
    engine::Vector3 PlayerPosition() { return Player()->transform()->position(); }
    engine::Vector3 PlayerForward() { return Player()->transform()->forward(); }
    engine::GameObject* MainCamera() { return engine::GameObject::Find("Main Camera"); }
    CameraMovement& Camera() { return *MainCamera()->GetComponent<CameraMovement>(); }

    // Frames until the player stands still on the ground.
    void Settle(int frames = 30) { Step(frames); }

    // The value a stick would feed; the axis is made when no stick made it.
    static void SetAxis(const std::string& name, float value) {
        if (!engine::VirtualInput::AxisExists(name))
            engine::VirtualInput::RegisterVirtualAxis(std::make_shared<engine::VirtualAxis>(name));
        engine::VirtualInput::SetAxis(name, value);
    }

    static void Hold(engine::KeyCode key) { engine::InputDriver::PressKey(key); }
    static void Release(engine::KeyCode key) { engine::InputDriver::ReleaseKey(key); }
};

}  // namespace world_test
