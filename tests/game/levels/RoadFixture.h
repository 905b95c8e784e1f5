#pragma once
// The run's persistent interface objects as a level run has them: "GUI"
// with the talk-scene reader and the conversation runner, and the level
// interface objects "L1GUI".."L7GUI" below it. The scenes of the road are
// stood in for by empty scenes of the real names, so a test sees which one
// loaded without building the whole hub or a level.

#include <array>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/GuiModule.h"
#include "tests/game/conversation/ConversationFixture.h"

class RoadTest : public ConversationTest {
protected:
    static constexpr std::array<const char*, 9> kRoadScenes{
        "GuideScene",   "LevelS",        "Level1_Cave",   "Level2_Ice",   "Level3_Lava",
        "Level4_Cliff", "Level5_Swamp",  "Level6_Bridge", "Level7_Canyon"};

    void SetUp() override {
        for (const char* name : kRoadScenes) {
            const engine::SceneBuilder* real = engine::SceneRegistry::Find(name);
            m_realBuilders[name] = real ? std::optional(*real) : std::nullopt;
            engine::SceneRegistry::Register(name, [] {});
        }
        ConversationTest::SetUp();
        engine::DontDestroyOnLoad(gui);
        for (int n = 1; n <= 7; ++n) {
            levels[std::size_t(n - 1)] =
                engine::GameObject::Create("L" + std::to_string(n) + "GUI", gui->transform());
        }
    }
    void TearDown() override {
        ConversationTest::TearDown();
        for (auto& [name, builder] : m_realBuilders) {
            if (builder) {
                engine::SceneRegistry::Register(name, *builder);
            } else {
                engine::SceneRegistry::Unregister(name);
            }
        }
    }

    // Loads a scene of the road and lets its first frame run. The run's
    // objects are kept across loads, as the game's keep-first objects are.
    void Enter(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        Step();
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }

    // Adds a component by its class name to an object, disabled.
    static engine::Component* AddDisabled(engine::GameObject* object, const std::string& className) {
        const bool active = object->activeSelf();
        object->SetActive(false);
        engine::Component* c = object->AddComponent(className);
        if (c) c->SetEnabled(false);
        object->SetActive(active);
        return c;
    }

    // The alpha of the last picture drawn in `style` in the last frame, or
    // none when nothing was drawn in it.
    std::optional<float> DrawnAlpha(const std::string& style) {
        std::optional<float> alpha;
        for (const engine::DrawRecord& r : Drawn()) {
            if (r.style == style) alpha = r.color.a;
        }
        return alpha;
    }

    std::array<engine::GameObject*, 7> levels{};

private:
    std::map<std::string, std::optional<engine::SceneBuilder>> m_realBuilders;
};
