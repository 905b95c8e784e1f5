#pragma once
// Loads a scene built by the test under a real scene name, putting back the
// game's own builder of that name when the fixture goes.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace state_tests {

class TestScenes {
public:
    ~TestScenes() {
        for (auto& [name, builder] : m_saved) {
            if (builder)
                engine::SceneRegistry::Register(name, *builder);
            else
                engine::SceneRegistry::Unregister(name);
        }
    }

    // Registers `builder` under `name` without loading it.
    void Register(
        const std::string& name, std::function<void()> builder = [] {}) {
        if (!m_saved.contains(name)) {
            const engine::SceneBuilder* own = engine::SceneRegistry::Find(name);
            m_saved[name] = own ? std::optional<engine::SceneBuilder>(*own) : std::nullopt;
        }
        engine::SceneRegistry::Register(name, std::move(builder));
    }

    // Registers `builder` under `name` and loads it now.
    void Load(
        const std::string& name, std::function<void()> builder = [] {}) {
        Register(name, std::move(builder));
        engine::Engine::Current().scenes().LoadNow(name);
    }

private:
    std::map<std::string, std::optional<engine::SceneBuilder>> m_saved;
};

}  // namespace state_tests
