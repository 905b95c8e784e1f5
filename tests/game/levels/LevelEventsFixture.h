#pragma once
// A level's scripted events on the small test level: the level's own event
// builder runs onto its root there, under the level scene's name, with the
// run's "GUI" (the conversation reader and a resting runner) beside it, so
// the real player, camera, Hope and staff fireball take part.

#include <functional>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/TalkScenes.h"
#include "game/state/Global.h"
#include "game/world/ObjectMovement.h"
#include "tests/game/world/WorldFixture.h"

namespace levels_test {

inline const char* const kLevelScenes[] = {"Level1_Cave",  "Level2_Ice",   "Level3_Lava", "Level4_Cliff",
                                           "Level5_Swamp", "Level6_Bridge", "Level7_Canyon"};

class LevelEventsTest : public world_test::WorldLevelTest {
protected:
    using Build = std::function<void(engine::GameObject& root)>;

    // `before` runs ahead of the level's builder (objects the builder links
    // by name), `after` once it is done (what a test changes in the scene).
    void OpenLevel(int level, Build build, Build after = {}, std::function<void()> before = {}) {
        Global::CurrentLevelNumber() = level;
        LoadLevelWith([this, level, build, after, before] {
            RunAsScene(kLevelScenes[level - 1]);
            engine::GameObject* gui = engine::GameObject::Create("GUI");
            gui->AddComponent<LoadTalkSceneXMLData>();
            gui->AddComponent<TalkScenes>()->SetEnabled(false);
            if (before) before();
            // The test level's own root stands for level 4's.
            const std::string rootName = "Level" + std::to_string(level);
            engine::GameObject* root = engine::GameObject::Find(rootName);
            if (!root) root = engine::GameObject::Create(rootName);
            build(*root);
            if (after) after(*root);
        });
    }

    static engine::GameObject* Find(const std::string& name) { return engine::GameObject::Find(name); }
    template <class T>
    static T& On(const std::string& name) {
        T* found = engine::GameObject::Find(name)->GetComponent<T>();
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    TalkScenes& Runner() { return On<TalkScenes>("GUI"); }
    static ObjectMovement& Mover(const std::string& id) {
        return *Global::GetGameObjectByID(id)->GetComponent<ObjectMovement>();
    }

    void StandAt(engine::Vector3 at) { Player()->transform()->SetPosition(at); }
    // On the ground under the named object.
    void StandAt(const std::string& name) {
        engine::Vector3 at = Find(name)->transform()->position();
        at.y = 0.f;
        StandAt(at);
    }
    // The player's own flag, whatever boxes show.
    bool PlayerFree() { return Movement().m_bMovement; }

    engine::Vector2 OnScreen(engine::GameObject* target) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(target->transform()->position());
        return {screen.x, screen.y};
    }
    // Points at the object, then presses and lets go in the next frame.
    void ClickOn(engine::GameObject* target) {
        engine::InputDriver::MoveMouse(OnScreen(target));
        Step();
        engine::InputDriver::Click(OnScreen(target));
        Step();
    }
};

}  // namespace levels_test
