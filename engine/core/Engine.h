#pragma once
// The headless engine: owns every scene object, runs the frame loop and the
// step sequences, loads scenes. One engine is current at a time; the static
// facades (Time, SceneManager, Prefs, ...) reach it through Engine::Current().
//
// A frame, in order (a lock-step engine first waits for the work under way,
// see EngineConfig::lockStep):
//   1. the clock advances by the fixed frame time (scaled by the time scale)
//   2. modules: OnFrameBegin (input sampling)
//   3. pending Start calls
//   4. physics steps, 0..n at the fixed step: FixedUpdate, then OnFixedStep
//   5. modules: OnBeforeUpdate (network completions, pointer events)
//   6. pending Start calls, then Update
//   7. step sequences resume
//   8. modules: OnAfterUpdate (value animation)
//   9. pending Start calls, then LateUpdate; modules: OnAfterLateUpdate
//  10. interface passes: OnGUI of every enabled component, once per pass
//  11. end-of-frame step sequences resume; modules: OnFrameEnd
//  12. deferred destroys, then a pending scene load
//  13. stored settings are written if they changed

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MulticastEvent.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StepSequence.h"

namespace engine {

struct EngineConfig {
    float frameTime = 1.f / 60.f;
    float fixedDeltaTime = 0.02f;
    std::uint32_t randomSeed = 12345;
    // The app's persistent data folder (stored settings, data files).
    std::filesystem::path dataFolder;
    // Where text resources are read from; empty: the project's content folder.
    std::filesystem::path contentFolder;
    // Shuffles the per-frame order of components of the same execution order,
    // to expose hidden order dependencies. Debug aid only.
    bool shuffleSameOrder = false;
    bool developmentBuild = true;
    std::string platform = "Android";
    bool mobilePlatform = true;
    int screenWidth = 1024;
    int screenHeight = 768;
    float screenDpi = 160.f;
    // Lock-step: before a frame advances game time it waits (in real time)
    // until the requests and hosted-service tasks under way have ended, each
    // at most lockStepBound seconds from its start, so that a run gives the
    // same frames whatever the machine's load. For runs not paced to the
    // wall clock; a paced run has the time a device would give them.
    bool lockStep = false;
    float lockStepBound = 5.f;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    const EngineConfig& config() const { return m_config; }

    // --- the frame loop ---
    void Step();
    void Run(int frames);
    // Steps until the predicate holds (checked after each frame), at most
    // maxFrames frames. Returns whether it held.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames);
    void SetFrameTime(float seconds) { m_config.frameTime = seconds; }
    bool quitRequested() const { return m_quitRequested; }
    void RequestQuit();
    // The host application was paused or resumed.
    void SetApplicationPaused(bool paused);

    // --- objects ---
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    void Destroy(Object* target);
    void DestroyImmediate(Object* target);
    void DontDestroyOnLoad(GameObject* object);
    // Every live object in creation order (children included).
    std::vector<GameObject*> AllObjects() const;
    GameObject* FindActive(std::string_view name) const;
    // While objects are being built (scene or template builders), wake steps
    // wait until the build ends; Awake then sees the builder's fields.
    class BuildScope {
    public:
        explicit BuildScope(Engine& engine);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& m_engine;
        std::size_t m_firstObject;
    };

    // --- step sequences ---
    SequenceHandle StartSequence(Component& owner, StepSequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences(Component& owner);
    bool IsSequenceRunning(SequenceHandle handle) const;
    int RunningSequenceCount() const;

    // --- modules ---
    template <class M>
    M& GetModule() {
        auto it = m_moduleIndex.find(std::type_index(typeid(M)));
        if (it != m_moduleIndex.end()) return *static_cast<M*>(it->second);
        auto module = std::make_unique<M>();
        M* raw = module.get();
        AddModule(std::type_index(typeid(M)), std::move(module));
        return *raw;
    }
    template <class M>
    M* FindModule() const {
        auto it = m_moduleIndex.find(std::type_index(typeid(M)));
        return it == m_moduleIndex.end() ? nullptr : static_cast<M*>(it->second);
    }
    void SetGuiPassDriver(GuiPassDriver* driver) { m_guiDriver = driver; }
    // The index of the interface pass being run, -1 outside the passes.
    int currentGuiPass() const { return m_currentGuiPass; }

    // --- scenes ---
    SceneManagerState& scenes() { return *m_scenes; }
    PrefsStore& prefs() { return *m_prefs; }
    std::mt19937& random() { return m_random; }

    // --- clock (read through Time) ---
    struct Clock {
        double time = 0, unscaledTime = 0, levelLoadTime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0;
        float fixedDeltaTime = 0.02f, timeScale = 1;
        std::uint64_t frameCount = 0;
        bool inFixedStep = false;
        int targetFrameRate = -1;
        double fixedAccumulator = 0;
    };
    Clock& clock() { return m_clock; }

    struct ScreenState {
        int width, height;
        float dpi;
    };
    ScreenState& screen() { return m_screen; }

    // Runs a component callback with failure isolation: an exception is
    // logged with the component's class name and the frame goes on. A
    // component destroyed within its own callback stays in memory until the
    // callback has returned.
    void Invoke(Component& component, const char* step, void (Component::*callback)());
    // Inline where it is used: the call and its frame would cost more than
    // what it sets up around the callback.
    template <class F>
    [[gnu::always_inline]] void Guard(Component& component, const char* step, F&& fn);

    // Internal, used by GameObject, Component and the scene manager.
    void OnComponentAdded(Component& component);
    void RefreshActivation(GameObject& object);
    void RefreshComponent(Component& component);
    void WakeObjectsFrom(std::size_t firstObject);
    void UnloadSceneObjects();
    int activeSceneHandle() const { return m_activeSceneHandle; }
    void SetActiveSceneHandle(int h) { m_activeSceneHandle = h; }
    int NewSceneHandle() { return ++m_lastSceneHandle; }
    std::size_t objectCount() const { return m_objects.size(); }
    bool building() const { return m_buildDepth > 0; }

private:
    // A callback being run, innermost first through `outer`.
    struct Invocation {
        // A walk's invocation names each component in turn (null between).
        Invocation(Engine& engine, Component* component) noexcept
            : engine(engine), component(component), outer(engine.m_invocation) {
            engine.m_invocation = this;
        }
        ~Invocation() {
            engine.m_invocation = outer;
            if (held) engine.ReleaseHeld(*component);
        }
        Invocation(const Invocation&) = delete;
        Invocation& operator=(const Invocation&) = delete;

        Engine& engine;
        Component* component;
        Invocation* outer;
        // It was destroyed meanwhile and is kept in m_held until the end.
        bool held = false;
    };

    // A component in the per-frame order. The slot of a destroyed component
    // is emptied at once and dropped at the end of the frame, so that a walk
    // never meets a component that has gone.
    struct Slot {
        Component* component;
        int order;
        std::uint64_t sequence;
    };

    // The modules in call order, as they stood when a phase began.
    class ModuleList {
    public:
        explicit ModuleList(std::shared_ptr<const std::vector<EngineModule*>> list)
            : m_list(std::move(list)) {}
        auto begin() const { return m_list->begin(); }
        auto end() const { return m_list->end(); }

    private:
        std::shared_ptr<const std::vector<EngineModule*>> m_list;
    };

    struct RunningSequence {
        std::uint64_t id;
        std::weak_ptr<Object> owner;
        Component* component;
        GameObject* object;
        StepSequence sequence;
        bool stopped = false;
        bool executing = false;
    };

    // Logs the failure being handled. Out of line and cold, so that a walk
    // keeps its callbacks inline.
    [[gnu::cold, gnu::noinline]] static void ReportFailure(const Component& component,
                                                          const char* step);
    void AddModule(std::type_index type, std::unique_ptr<EngineModule> module);
    void SettleWorkInFlight();
    ModuleList ModuleSnapshot() const { return ModuleList(m_moduleList); }
    void RunStarts();
    template <class F>
    void ForEachLive(F&& fn);
    struct NothingAfter {
        void operator()(Component&) const {}
    };
    // Runs a per-frame step of every live component, each call with the
    // failure isolation of Guard, under one invocation and one log context
    // for the whole walk that name each component in turn: opening and
    // closing them around every call cost as much as an idle callback.
    // `after` runs after each call, outside its log context, while a
    // component destroyed in the call is still in memory.
    template <class Call, class After = NothingAfter>
    void RunStep(const char* step, Call&& call, After&& after = {});
    // Calls visit for each component of the per-frame order. Components
    // added meanwhile join the order when no walk is under way.
    template <class Visit>
    void WalkComponents(Visit&& visit);
    void InsertSlot(const Slot& slot);
    void JoinAddedComponents();
    // Empties the slot of a component being destroyed; keeps it in memory
    // if one of its callbacks is under way.
    void ForgetComponent(Component& component);
    // Lets go of the component as one of its callbacks ends.
    void ReleaseHeld(const Component& component);
    void ResumeSequences(bool endOfFrame);
    bool IsWaitOver(const WaitCondition& wait, bool endOfFrame) const;
    void StopSequencesOf(GameObject& object);
    void ProcessDestroys();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
    void RunGuiPasses();
    void RunSequence(RunningSequence& s);
    void CompactComponents();

    EngineConfig m_config;
    Engine* m_previous = nullptr;
    Clock m_clock;
    ScreenState m_screen;
    std::mt19937 m_random;

    std::vector<std::shared_ptr<GameObject>> m_objects;  // creation order
    std::vector<Slot> m_components;  // by (order, creation)
    std::vector<Slot> m_joining;     // added during a walk
    int m_walking = 0;
    bool m_slotsEmptied = false;
    Invocation* m_invocation = nullptr;
    // Components destroyed in a callback of theirs, one per such callback:
    // a callback's scope stays cheap when, as nearly always, none is.
    std::vector<std::shared_ptr<Component>> m_held;
    std::vector<std::weak_ptr<Object>> m_pendingDestroy;
    std::uint64_t m_nextSequence = 1;
    int m_buildDepth = 0;
    int m_activeSceneHandle = 0;
    int m_lastSceneHandle = 0;

    std::vector<std::unique_ptr<RunningSequence>> m_sequences;
    std::uint64_t m_nextSequenceId = 1;

    std::vector<std::pair<std::type_index, std::unique_ptr<EngineModule>>> m_modules;
    // A hook may make a new module (a click handler starting the first
    // tween): a phase goes through the list as it stood, and the new module
    // joins from the next phase on.
    std::shared_ptr<const std::vector<EngineModule*>> m_moduleList =
        std::make_shared<const std::vector<EngineModule*>>();
    std::map<std::type_index, EngineModule*> m_moduleIndex;
    GuiPassDriver* m_guiDriver = nullptr;
    int m_currentGuiPass = -1;

    std::unique_ptr<SceneManagerState> m_scenes;
    std::unique_ptr<PrefsStore> m_prefs;
    bool m_quitRequested = false;
    bool m_inFrame = false;
    bool m_startsPending = false;  // a component became live before its Start
};

// Free functions in the shape game code expects.
void Destroy(Object* target);
inline void Destroy(Object& target) { Destroy(&target); }
void DestroyImmediate(Object* target);
void DontDestroyOnLoad(GameObject* object);

template <class F>
inline void Engine::Guard(Component& component, const char* step, F&& fn) {
    Invocation invocation(*this, &component);
    Log::ScopedContext context(component.ClassName(), step);
    try {
        fn();
    } catch (...) {
        ReportFailure(component, step);
    }
}

}  // namespace engine
