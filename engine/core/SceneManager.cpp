/*
 * Switches scenes by name or build index, at the end of a frame and not at the call. LoadScene
 * records one pending name and LoadSceneAsync queues an operation; ProcessEndOfFrame takes both,
 * picks at most one scene and hands it to LoadNow. LoadNow unloads the old objects, runs the
 * registered builder and raises the events around it. Builders are shared by the whole process,
 * while the build list, active scene and pending loads belong to an engine.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::map<std::string, SceneBuilder, std::less<>>& Builders() {
    static std::map<std::string, SceneBuilder, std::less<>> builders;
    return builders;
}
}  // namespace

std::vector<std::string> DefaultBuildList() {
    // Position is the build index: Init is 0 and Level1_Cave is 3, so inserting a name shifts the
    // indices after it.
    return {"Init",         "GuideScene",  "LevelS",       "Level1_Cave",  "Level2_Ice",
            "Level3_Lava",  "Level4_Cliff", "Level5_Swamp", "Level6_Bridge", "Level7_Canyon"};
}

void SceneRegistry::Register(std::string name, SceneBuilder builder) {
    Builders()[std::move(name)] = std::move(builder);
}

const SceneBuilder* SceneRegistry::Find(std::string_view name) {
    auto it = Builders().find(name);
    // The pointer leads into a map node, so registering other scenes leaves it valid;
    // unregistering this one does not.
    return it == Builders().end() ? nullptr : &it->second;
}

void SceneRegistry::Unregister(std::string_view name) {
    auto it = Builders().find(name);
    if (it != Builders().end()) Builders().erase(it);
}

SceneManagerState::SceneManagerState() : buildList(DefaultBuildList()) {}

int SceneManagerState::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < buildList.size(); ++i) {
        if (buildList[i] == name) return static_cast<int>(i);
    }
    // A scene that is registered but not listed can still be loaded by name; its index is then -1.
    return -1;
}

void SceneManagerState::ProcessEndOfFrame() {
    // Background loads first: one that becomes ready this frame switches now.
    std::optional<std::string> toLoad = std::move(pendingLoad);
    // A moved-from optional still counts as holding a value, so without this reset the load would
    // run again next frame. Clearing it before LoadNow also lets a request made by a builder or
    // event handler survive until the next frame's end.
    pendingLoad.reset();
    std::shared_ptr<SceneLoadOperation> finishing;
    for (auto& op : backgroundLoads) {
        if (op->m_framesLeft > 0) {
            --op->m_framesLeft;
            // Progress climbs to 0.9 as the countdown runs out: halfway gives 0.45. It stays at
            // 0.9 while allowSceneActivation is off, and reaches 1 only after the switch.
            op->m_progress = 0.9f * (1.f - float(op->m_framesLeft) / kBackgroundLoadFrames);
        }
        // The first ready operation in queue order is taken; others that are ready wait for a
        // later frame.
        if (op->m_framesLeft == 0 && op->allowSceneActivation && !finishing) finishing = op;
    }
    if (finishing) {
        std::erase(backgroundLoads, finishing);
        // A scene asked for through LoadScene takes precedence over the background one.
        if (!toLoad) toLoad = finishing->m_scene;
    }
    if (toLoad) LoadNow(*toLoad);
    if (finishing) {
        // Set after LoadNow, so handlers of sceneLoaded still see this operation as not done.
        finishing->m_progress = 1.f;
        finishing->m_done = true;
    }
}

void SceneManagerState::LoadNow(const std::string& name) {
    const SceneBuilder* builder = SceneRegistry::Find(name);
    if (!builder) {
        Log::Error("<SceneManager>: no scene named '" + name + "' can be loaded");
        return;
    }
    Engine& engine = Engine::Current();
    // Copied because active is overwritten below. During sceneUnloaded the old scene is still the
    // active one.
    const Scene old = active;
    engine.UnloadSceneObjects();
    if (old.IsValid()) sceneUnloaded.Invoke(old);

    Scene next{name, IndexOf(name), engine.NewSceneHandle()};
    // The new scene becomes active before its builder runs, so a builder that asks for the active
    // scene gets the new one.
    active = next;
    engine.SetActiveSceneHandle(next.handle);
    engine.clock().levelLoadTime = engine.clock().time;
    {
        Engine::BuildScope build(engine);
        try {
            (*builder)();
        } catch (const std::exception& e) {
            // A builder that throws does not undo the switch: the scene stays active with what was
            // built, and sceneLoaded is still raised.
            Log::Exception("<SceneManager>: building scene '" + name + "' failed: " + e.what());
        }
    }
    // Raised once the build scope has closed.
    sceneLoaded.Invoke(next, LoadSceneMode::Single);
}

void SceneManager::LoadScene(std::string_view name) {
    auto& s = Engine::Current().scenes();
    if (!SceneRegistry::Find(name)) {
        Log::Error("<SceneManager>: scene '" + std::string(name) + "' is not in the build");
        return;
    }
    // Overwrites an earlier request, so the last LoadScene call of a frame wins.
    s.pendingLoad = std::string(name);
}

void SceneManager::LoadScene(int buildIndex) {
    const std::string name = SceneNameAt(buildIndex);
    if (name.empty()) {
        Log::Error("<SceneManager>: no scene at build index " + std::to_string(buildIndex));
        return;
    }
    LoadScene(name);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->m_scene = std::string(name);
    if (!SceneRegistry::Find(name)) {
        Log::Error("<SceneManager>: scene '" + std::string(name) + "' is not in the build");
        return nullptr;
    }
    op->m_framesLeft = SceneManagerState::kBackgroundLoadFrames;
    // The queue and the caller share the operation, so the caller can drop its handle without
    // cancelling the load.
    Engine::Current().scenes().backgroundLoads.push_back(op);
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    const std::string name = SceneNameAt(buildIndex);
    if (name.empty()) {
        Log::Error("<SceneManager>: no scene at build index " + std::to_string(buildIndex));
        return nullptr;
    }
    return LoadSceneAsync(name);
}

Scene SceneManager::GetActiveScene() { return Engine::Current().scenes().active; }

MulticastEvent<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    return Engine::Current().scenes().sceneLoaded;
}

MulticastEvent<Scene>& SceneManager::sceneUnloaded() {
    return Engine::Current().scenes().sceneUnloaded;
}

void SceneManager::SetBuildList(std::vector<std::string> names) {
    Engine::Current().scenes().buildList = std::move(names);
}

const std::vector<std::string>& SceneManager::buildList() {
    return Engine::Current().scenes().buildList;
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(Engine::Current().scenes().buildList.size());
}

std::string SceneManager::SceneNameAt(int buildIndex) {
    const auto& list = Engine::Current().scenes().buildList;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return {};
    return list[buildIndex];
}

}  // namespace engine
