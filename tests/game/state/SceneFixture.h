#pragma once
// Loads a scene built by the test under a real scene name, putting back the
// game's own builder of that name when the fixture goes; and the stand-ins,
// under their real class names, of the components behind the game state's
// seams (game/state/Links.h) that tests of several subsystems use. A test
// takes the ones it needs with `using stand_in::CameraMovement;`.

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Types.h"
#include "game/state/Links.h"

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

namespace stand_in {

// The follow camera on "Main Camera": records what it is asked to do.
class CameraMovement : public engine::Component, public CameraMovementLink {
public:
    void SetPlayerTransform(engine::Transform* player) override { PlayerTransform = player; }
    void SnapBackToPlayer() override { calls.push_back("snapBack"); }
    void SnapCameraTo(const engine::Vector3& t, const engine::Vector3& p) override {
        calls.push_back("snap");
        target = t;
        position = p;
        m_bCameraLookAt = true;
    }
    void SetCameraTo(const engine::Vector3& t, const engine::Vector3& p) override {
        calls.push_back("fly");
        target = t;
        position = p;
        views.push_back(p);
        m_bCameraLookAt = true;
    }
    void SetCameraLookAt(bool lookAt) override { m_bCameraLookAt = lookAt; }
    bool CameraLookAt() const override { return m_bCameraLookAt; }

    engine::Transform* PlayerTransform = nullptr;
    bool m_bCameraLookAt = true;
    std::vector<std::string> calls;
    // Every position the camera was sent flying to.
    std::vector<engine::Vector3> views;
    engine::Vector3 target{-1}, position{-1};
};

// The player controller: records the freeze switch ("freeze:" or "free:"
// and the caller's tag) and the scripted walks.
class PlayerMovement : public engine::Component, public PlayerMovementLink {
public:
    void SetMovement(bool canMove, const std::string& tag) override {
        calls.push_back((canMove ? "free:" : "freeze:") + tag);
    }
    void MoveToPosition(engine::Vector3 position, engine::Vector3) override {
        walks.push_back(position);
    }
    int Count(const std::string& call) const {
        return int(std::count(calls.begin(), calls.end(), call));
    }

    std::vector<std::string> calls;
    std::vector<engine::Vector3> walks;
};

// A probe under the conversation-end handler's name on "GUI": counts its
// enablings, for the conversation engine's own tests of the hand-off, which
// must not depend on what the handler then does.
class TerminateTalkScene : public engine::Component {
public:
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

}  // namespace stand_in
