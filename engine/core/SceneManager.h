#pragma once
// Scenes: a build list by index and name, content made by builder functions
// registered by scene name, loads at the end of the frame or in the
// background, and the loaded and unloaded notifications.
//
// A load, single mode: the objects of the old scene that are not kept are
// disabled and destroyed, the unloaded notification fires, the new scene's
// builder runs, its active objects wake and enable, the loaded notification
// fires, and the new objects' Start steps run before the next Update.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MulticastEvent.h"
#include "engine/core/StepSequence.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

struct Scene {
    std::string name;
    int buildIndex = -1;
    int handle = 0;
    bool IsValid() const { return handle != 0; }
};

// Builds a scene's objects with GameObject::Create and AddComponent, setting
// the editor fields before the objects wake.
using SceneBuilder = std::function<void()>;

// Process-wide registry of scene builders; content registers at start-up.
class SceneRegistry {
public:
    static void Register(std::string name, SceneBuilder builder);
    static const SceneBuilder* Find(std::string_view name);
    static void Unregister(std::string_view name);
};

// A background load. Progress climbs to 0.9 over a few frames; the switch
// happens at the end of the frame in which it is ready and activation is
// allowed, and then IsDone() turns true and progress reads 1.
class SceneLoadOperation : public AsyncOperation {
public:
    bool IsDone() const override { return m_done; }
    float progress() const { return m_progress; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return m_scene; }

private:
    friend class SceneManagerState;
    friend class SceneManager;
    std::string m_scene;
    float m_progress = 0;
    bool m_done = false;
    int m_framesLeft = 0;
};

class SceneManagerState {
public:
    static constexpr int kBackgroundLoadFrames = 3;

    SceneManagerState();
    std::vector<std::string> buildList;
    MulticastEvent<Scene, LoadSceneMode> sceneLoaded;
    MulticastEvent<Scene> sceneUnloaded;

    Scene active;
    std::optional<std::string> pendingLoad;
    std::vector<std::shared_ptr<SceneLoadOperation>> backgroundLoads;

    int IndexOf(std::string_view name) const;
    // Called by the engine at the end of every frame.
    void ProcessEndOfFrame();
    // Runs a load now (used at the end of frames and by tests).
    void LoadNow(const std::string& name);
};

class SceneManager {
public:
    // Takes effect at the end of the current frame. An unknown scene logs an
    // error and changes nothing.
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);
    static Scene GetActiveScene();
    static MulticastEvent<Scene, LoadSceneMode>& sceneLoaded();
    static MulticastEvent<Scene>& sceneUnloaded();
    static void SetBuildList(std::vector<std::string> names);
    static const std::vector<std::string>& buildList();
    static int sceneCountInBuildSettings();
    static std::string SceneNameAt(int buildIndex);
};

// The game's build list: 0 the start-up scene, 1 the guide scene, 2 the hub,
// then the seven level scenes.
std::vector<std::string> DefaultBuildList();

}  // namespace engine
