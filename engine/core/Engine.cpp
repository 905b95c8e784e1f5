/*
 * Runs the whole simulation on one thread of control: Step advances the clock, then takes modules,
 * components and step sequences through a fixed order of phases and ends with the queued destroys.
 * Components sit in slots sorted by execution order; a walk over them may call code that adds or
 * destroys components, so additions wait in a side list and destroyed ones leave an empty slot
 * until CompactComponents. Sequences follow a similar rule and are not erased while executing. The
 * free functions and facades at the end forward to the current engine.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Engines nest like a stack: the constructor remembers the previous one and the destructor puts it
// back, so they must be destroyed in reverse order of creation.
Engine* g_current = nullptr;
}  // namespace

Engine::Engine(EngineConfig config)
    : m_config(std::move(config)),
      m_previous(g_current),
      m_screen{m_config.screenWidth, m_config.screenHeight, m_config.screenDpi},
      m_random(m_config.randomSeed) {
    m_clock.fixedDeltaTime = m_config.fixedDeltaTime;
    // Settled before the preferences store is made, because that store's path is built from the
    // folder.
    if (m_config.dataFolder.empty()) {
        m_config.dataFolder = std::filesystem::temp_directory_path() / "engine-data";
    }
    std::error_code ec;
    std::filesystem::create_directories(m_config.dataFolder, ec);
    m_prefs = std::make_unique<PrefsStore>(m_config.dataFolder / "settings.json");
    m_scenes = std::make_unique<SceneManagerState>();
    g_current = this;
}

Engine::~Engine() {
    // Modules hear of the shutdown while the objects still exist; they are freed only after the
    // objects, since the destroy steps below still call them.
    for (EngineModule* m : ModuleSnapshot()) m->OnShutdown();
    // Tear everything down with the usual callbacks, children with their parents.
    for (auto& s : m_sequences) s->stopped = true;
    // Destroying a root takes its children along, so only roots are queued.
    std::vector<GameObject*> roots;
    for (auto& o : m_objects) {
        if (!o->transform()->parent()) roots.push_back(o.get());
    }
    for (GameObject* root : roots) Destroy(root);
    ProcessDestroys();
    m_sequences.clear();
    // Saved after the destroy callbacks, so preferences they change are included.
    m_prefs->Save();
    m_modules.clear();
    m_moduleIndex.clear();
    // Restored last, because callbacks during the teardown may still ask for the current engine.
    g_current = m_previous;
}

// The assert vanishes in builds with NDEBUG, so a caller unsure whether an engine exists must ask
// HasCurrent first.
Engine& Engine::Current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::AddModule(std::type_index type, std::unique_ptr<EngineModule> module) {
    EngineModule* raw = module.get();
    m_moduleIndex[type] = raw;
    // Modules stay sorted by ascending priority, and equal priorities keep the order in which they
    // were added.
    auto at = std::upper_bound(m_modules.begin(), m_modules.end(), raw->Priority(),
                               [](int p, const auto& m) { return p < m.second->Priority(); });
    m_modules.insert(at, {type, std::move(module)});
    // A new list is published instead of changing the old one, so a loop that still holds the old
    // list can finish when a module is added during it.
    auto list = std::make_shared<std::vector<EngineModule*>>();
    list->reserve(m_modules.size());
    for (const auto& [t, m] : m_modules) list->push_back(m.get());
    m_moduleList = std::move(list);
}

// ---------------------------------------------------------------------------
// The frame

void Engine::SettleWorkInFlight() {
    const auto bound = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(m_config.lockStepBound));
    for (;;) {
        bool busy = false;
        // WorkInFlight stands first in the expression so that it is called on each module; with
        // busy first, the || would skip the modules after the first busy one.
        for (EngineModule* m : ModuleSnapshot()) busy = m->WorkInFlight(bound) || busy;
        // There is no overall time limit here: the loop ends only after a round in which no module
        // reports work.
        if (!busy) return;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// Runs one frame. The order of the phases is what components and modules rely on, and RunStarts
// comes before each group of component callbacks because ForEachLive passes over components that
// have not started.
void Engine::Step() {
    if (m_config.lockStep) SettleWorkInFlight();
    m_inFrame = true;
    Clock& c = m_clock;
    ++c.frameCount;
    c.unscaledDeltaTime = m_config.frameTime;
    // Only the scaled pair follows timeScale; with a scale of 0 the unscaled clock still advances
    // by frameTime.
    c.deltaTime = m_config.frameTime * c.timeScale;
    c.unscaledTime += c.unscaledDeltaTime;
    c.time += c.deltaTime;

    for (EngineModule* m : ModuleSnapshot()) m->OnFrameBegin();

    RunStarts();
    // With 1/60 s frames and 0.02 s steps the first frame runs no step, as 0.0167 is too little.
    // The second reaches 0.0333, runs one and keeps 0.0133. The sixth reaches 0.02 with nothing
    // left over, which makes five steps in six frames.
    c.fixedAccumulator += c.deltaTime;
    // A small tolerance keeps 0.02 s steps in 1/60 s frames from drifting.
    while (c.fixedDeltaTime > 0 && c.fixedAccumulator + 1e-7 >= c.fixedDeltaTime) {
        c.fixedAccumulator -= c.fixedDeltaTime;
        // While this is set, Time::deltaTime returns the fixed step instead of the frame's delta.
        c.inFixedStep = true;
        RunStep("FixedUpdate", [](Component& comp) { comp.FixedUpdate(); });
        for (EngineModule* m : ModuleSnapshot()) m->OnFixedStep(c.fixedDeltaTime);
        c.inFixedStep = false;
    }

    for (EngineModule* m : ModuleSnapshot()) m->OnBeforeUpdate();
    RunStarts();
    RunStep("Update", [](Component& comp) { comp.Update(); });
    // Sequences waiting for time, a frame or a predicate go on here, so LateUpdate already sees
    // what they changed.
    ResumeSequences(false);
    for (EngineModule* m : ModuleSnapshot()) m->OnAfterUpdate();
    RunStarts();
    RunStep("LateUpdate", [](Component& comp) { comp.LateUpdate(); });
    for (EngineModule* m : ModuleSnapshot()) m->OnAfterLateUpdate();

    RunStarts();
    RunGuiPasses();

    // This second round resumes only the sequences waiting for the end of the frame, after the GUI
    // passes.
    ResumeSequences(true);
    for (EngineModule* m : ModuleSnapshot()) m->OnFrameEnd();

    // Queued destroys are carried out before the scene work, and once more after it for the
    // destroys that the scene work or its callbacks request.
    ProcessDestroys();
    m_scenes->ProcessEndOfFrame();
    ProcessDestroys();
    // Comes after the destroys, so the slots they emptied go in the same frame.
    CompactComponents();
    m_prefs->Save();
    m_inFrame = false;
}

void Engine::Run(int frames) {
    for (int i = 0; i < frames && !m_quitRequested; ++i) Step();
}

// The predicate is tested before the first frame as well, so a condition that already holds
// succeeds even with maxFrames 0. With maxFrames 3 it is tested up to four times.
bool Engine::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    if (predicate()) return true;
    for (int i = 0; i < maxFrames && !m_quitRequested; ++i) {
        Step();
        if (predicate()) return true;
    }
    return false;
}

void Engine::RequestQuit() {
    if (m_quitRequested) return;
    ForEachLive([this](Component& c) { Invoke(c, "OnApplicationQuit", &Component::OnApplicationQuit); });
    m_prefs->Save();
    // The run loops read this between frames, so a quit requested in the middle of a frame still
    // lets that frame finish.
    m_quitRequested = true;
}

void Engine::SetApplicationPaused(bool paused) {
    ForEachLive([this, paused](Component& c) {
        // Invoke takes only callbacks without arguments, so this one goes through Guard with a
        // lambda that passes the flag.
        Guard(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
    });
}

void Engine::RunGuiPasses() {
    // Without a driver, OnGUI still runs twice a frame.
    const int passes = m_guiDriver ? m_guiDriver->PassCount() : 2;
    for (int i = 0; i < passes; ++i) {
        m_currentGuiPass = i;
        if (m_guiDriver) m_guiDriver->BeginPass(i);
        // The second lambda runs after each component's OnGUI even when that call threw, since
        // RunStep catches the failure first. The driver's current component is therefore cleared
        // either way.
        RunStep(
            "OnGUI",
            [this](Component& comp) {
                if (m_guiDriver) m_guiDriver->m_passComponent = &comp;
                comp.OnGUI();
            },
            [this](Component& comp) {
                // The driver may have been made during the call.
                GuiPassDriver* driver = m_guiDriver;
                if (!driver) return;
                driver->m_passComponent = nullptr;
                if (!driver->m_wantAfter) return;
                // Cleared before the call, so one request leads to one AfterComponent.
                driver->m_wantAfter = false;
                driver->AfterComponent(comp);
            });
        if (m_guiDriver) m_guiDriver->EndPass(i);
    }
    // -1 means that no GUI pass is running.
    m_currentGuiPass = -1;
}

// Must be called from inside a catch block: the bare throw raises the current exception again to
// find its type, and without one it would end the program. A failed Update in class Door is logged
// as "Door.Update: " and the exception's text.
void Engine::ReportFailure(const Component& component, const char* step) {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception(component.ClassName() + "." + step + ": " + e.what());
    } catch (...) {
        Log::Exception(component.ClassName() + "." + step + ": unknown failure");
    }
}

void Engine::Invoke(Component& component, const char* step, void (Component::*callback)()) {
    Guard(component, step, [&] { (component.*callback)(); });
}

template <class Visit>
void Engine::WalkComponents(Visit&& visit) {
    // Only the outermost walk takes in waiting components; doing so in a nested walk would shift
    // the slots under the outer one's index.
    if (m_walking == 0) JoinAddedComponents();
    // The order does not move during a walk: additions wait in m_joining and
    // a destroyed component only empties its slot.
    struct Walking {
        int& depth;
        // Lowered in a destructor so that the depth is right again even when a visit throws.
        ~Walking() { --depth; }
    } walking{++m_walking};
    // The count is fixed up front, so components added during the walk are not visited by it.
    const std::size_t count = m_components.size();
    if (!m_config.shuffleSameOrder) {
        for (std::size_t i = 0; i < count; ++i) {
            if (Component* c = m_components[i].component) visit(*c);
        }
        return;
    }
    // Indexes are shuffled, not slots, because InsertSlot and ForgetComponent search the slots by
    // order. With orders 0, 0, 0, 5, 5 the first three indexes mix among themselves and so do the
    // last two, so a lower order still runs first.
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    for (std::size_t begin = 0; begin < count;) {
        std::size_t end = begin + 1;
        while (end < count && m_components[end].order == m_components[begin].order) ++end;
        std::shuffle(order.begin() + static_cast<std::ptrdiff_t>(begin),
                     order.begin() + static_cast<std::ptrdiff_t>(end), m_random);
        begin = end;
    }
    for (std::size_t i : order) {
        // Read at the moment of the visit, so a component destroyed earlier in this walk is passed
        // over.
        if (Component* c = m_components[i].component) visit(*c);
    }
}

template <class F>
void Engine::ForEachLive(F&& fn) {
    WalkComponents([&fn](Component& c) {
        // Tested just before each call: a component that an earlier one disabled in the same step
        // no longer gets its callback.
        if (c.m_live && c.m_started && !c.m_destroyed) fn(c);
    });
}

template <class Call, class After>
void Engine::RunStep(const char* step, Call&& call, After&& after) {
    // One invocation record and one log context serve the whole step and are pointed at each
    // component in turn.
    Invocation invocation(*this, nullptr);
    Log::ScopedContext context(nullptr, step);
    ForEachLive([&](Component& c) {
        // While this points at c, ForgetComponent can tell that c is being called and keeps it
        // alive if it is destroyed.
        invocation.component = &c;
        context.SetOwner(&c.ClassName());
        try {
            call(c);
        } catch (...) {
            ReportFailure(c, step);
        }
        context.SetOwner(nullptr);
        // Runs before the held reference is dropped, so c can still be used here even if its own
        // call destroyed it.
        after(c);
        if (invocation.held) {
            invocation.held = false;
            ReleaseHeld(c);
        }
        invocation.component = nullptr;
    });
}

void Engine::RunStarts() {
    // Four times a frame: skip the scan unless something became live unstarted.
    if (!m_startsPending) return;
    // Cleared before the scan, so a component that goes live inside some Start sets it again and
    // is found by the next RunStarts.
    m_startsPending = false;
    WalkComponents([this](Component& c) {
        // One that is no longer live is left unstarted; RefreshComponent raises the flag again
        // when it comes back.
        if (!c.m_live || c.m_started || c.m_destroyed) return;
        // Marked before the call, so a Start that fails is not tried again.
        c.m_started = true;
        Invoke(c, "Start", &Component::Start);
    });
}

// upper_bound places the slot behind those of equal order: order 0 added to 0, 0, 5 lands at index
// 2, so components of the same order run in the order they were inserted.
void Engine::InsertSlot(const Slot& slot) {
    auto at = std::upper_bound(m_components.begin(), m_components.end(), slot.order,
                               [](int order, const Slot& s) { return order < s.order; });
    m_components.insert(at, slot);
}

void Engine::JoinAddedComponents() {
    if (m_joining.empty()) return;
    auto joining = std::move(m_joining);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    m_joining.clear();
    for (const Slot& slot : joining) {
        if (slot.component) InsertSlot(slot);
    }
}

// Takes a component out of the walking order without moving any slot. If the component is being
// called right now, a reference is stored in m_held so that it outlives that call.
void Engine::ForgetComponent(Component& component) {
    // Calls can nest, so the whole chain is checked; each invocation that has this component adds
    // its own reference and later releases it.
    for (Invocation* i = m_invocation; i; i = i->outer) {
        if (i->component == &component && !i->held) {
            i->held = true;
            m_held.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
        }
    }
    const std::uint64_t sequence = component.m_sequence;
    auto bySlot = [](const Slot& s, std::pair<int, std::uint64_t> key) {
        return std::pair(s.order, s.sequence) < key;
    };
    // An emptied slot keeps its order and sequence, so the binary search still works among empty
    // ones.
    auto at = std::lower_bound(m_components.begin(), m_components.end(),
                               std::pair(component.ExecutionOrder(), sequence), bySlot);
    if (at == m_components.end() || at->component != &component) {
        // Its order changed since it was added: look for it.
        at = std::find_if(m_components.begin(), m_components.end(),
                          [&](const Slot& s) { return s.component == &component; });
    }
    if (at != m_components.end()) {
        at->component = nullptr;
        m_slotsEmptied = true;
    }
    // A component destroyed before it was taken into the order still has its slot here;
    // JoinAddedComponents then skips it.
    for (Slot& slot : m_joining) {
        if (slot.component == &component) slot.component = nullptr;
    }
}

void Engine::ReleaseHeld(const Component& component) {
    auto it = std::find_if(m_held.rbegin(), m_held.rend(),
                           [&](const auto& held) { return held.get() == &component; });
    if (it == m_held.rend()) return;
    // Out of the list before it goes: its destruction may run engine code.
    std::shared_ptr<Component> last = std::move(*it);
    // A reverse iterator's base lies one past its element, so next(it).base() is the forward
    // iterator to the element just moved from.
    m_held.erase(std::next(it).base());
}

void Engine::CompactComponents() {
    // Erasing shifts indexes, which a running walk depends on; the empty slots then wait for a
    // later call.
    if (m_walking > 0) return;
    JoinAddedComponents();
    if (!m_slotsEmptied) return;
    m_slotsEmptied = false;
    std::erase_if(m_components, [](const Slot& s) { return !s.component; });
}

// ---------------------------------------------------------------------------
// Objects and components

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    // m_objects holds the owning reference; the returned raw pointer is good only until the object
    // is destroyed.
    auto object = std::make_shared<GameObject>(std::move(name));
    object->m_sequence = m_nextSequence++;
    object->m_scene = m_activeSceneHandle;
    m_objects.push_back(object);
    if (parent) object->transform()->SetParent(parent, false);
    return object.get();
}

void Engine::OnComponentAdded(Component& component) {
    component.m_sequence = m_nextSequence++;
    const Slot slot{&component, component.ExecutionOrder(), component.m_sequence};
    // Inserting now would shift the slots under the running walk.
    if (m_walking > 0) {
        m_joining.push_back(slot);
    } else {
        InsertSlot(slot);
    }
    // An active object's component gets Awake and then OnEnable before the add returns. Otherwise
    // both wait for the end of the build or for the object's activation; Start always comes later,
    // from RunStarts.
    if (!building() && component.gameObject()->activeInHierarchy()) {
        component.m_awoken = true;
        Invoke(component, "Awake", &Component::Awake);
        RefreshComponent(component);
    }
}

// Brings m_live in line with the flags it depends on and calls OnEnable or OnDisable only on a
// change, so it can be called after any state change without repeating a callback.
void Engine::RefreshComponent(Component& c) {
    GameObject* go = c.gameObject();
    const bool shouldLive = c.m_enabled && c.m_awoken && !c.m_destroyed && go &&
                            !go->IsDestroyRequested() && go->activeInHierarchy();
    if (shouldLive == c.m_live) return;
    // Set before the callback, so a nested refresh from inside it sees the new state and does not
    // call it again.
    c.m_live = shouldLive;
    if (shouldLive && !c.m_started) m_startsPending = true;
    if (shouldLive) {
        Invoke(c, "OnEnable", &Component::OnEnable);
    } else {
        Invoke(c, "OnDisable", &Component::OnDisable);
    }
}

void Engine::RefreshActivation(GameObject& object) {
    if (building()) return;  // the build's end wakes what is active
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    const bool active = object.activeInHierarchy();
    // Sequences are stopped for good when their object goes inactive; activating it again does not
    // resume them. This comes before the OnDisable calls below.
    if (!active) {
        for (GameObject* o : subtree) {
            StopSequencesOf(*o);
            for (EngineModule* m : ModuleSnapshot()) m->OnObjectDeactivated(*o);
        }
    }
    for (GameObject* o : subtree) {
        // An object already marked for destruction is not woken, but on deactivation it still
        // passes through so that its components get OnDisable.
        if (o->IsDestroyRequested() && active) continue;
        // Copy: a callback may add components to the object.
        auto comps = o->m_components;
        for (auto& c : comps) {
            if (c->m_destroyed) continue;
            // Asked again for each component: a child may be switched off itself, and an earlier
            // callback may have deactivated the object.
            if (active && o->activeInHierarchy() && !c->m_awoken) {
                c->m_awoken = true;
                Invoke(*c, "Awake", &Component::Awake);
            }
            RefreshComponent(*c);
        }
    }
}

void Engine::WakeObjectsFrom(std::size_t firstObject) {
    // Everything built since `firstObject`, in creation order.
    std::vector<std::weak_ptr<GameObject>> built;
    // Weak references, because an Awake may destroy objects further down the list.
    for (std::size_t i = firstObject; i < m_objects.size(); ++i) built.push_back(m_objects[i]);
    for (auto& weak : built) {
        auto o = weak.lock();
        if (!o || !o->activeInHierarchy()) continue;
        auto comps = o->m_components;
        for (auto& c : comps) {
            // Skips components already awake, such as one added to an active object by another's
            // Awake.
            if (c->m_destroyed || c->m_awoken) continue;
            c->m_awoken = true;
            Invoke(*c, "Awake", &Component::Awake);
            RefreshComponent(*c);
        }
    }
}

Engine::BuildScope::BuildScope(Engine& engine) : m_engine(engine), m_firstObject(engine.objectCount()) {
    ++m_engine.m_buildDepth;
}

Engine::BuildScope::~BuildScope() {
    // Only the end of the outermost scope wakes objects, starting at its own first index, which
    // also covers what nested scopes built.
    if (--m_engine.m_buildDepth == 0) m_engine.WakeObjectsFrom(m_firstObject);
}

// Lists parents before their children: A with children B and C, where B has child D, gives A, B,
// D, C.
void Engine::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform()->children()) CollectSubtree(*child->gameObject(), out);
}

// Only marks and queues the target; ProcessDestroys does the work. The mark keeps a second call
// from queueing it twice, and the weak reference lets the target go earlier by another path.
void Engine::Destroy(Object* target) {
    if (!target || target->m_destroyRequested) return;
    target->m_destroyRequested = true;
    m_pendingDestroy.push_back(target->weak_from_this());
}

// Does not stop at an earlier request, so a target already queued by Destroy can still be
// destroyed at once.
void Engine::DestroyImmediate(Object* target) {
    if (!target) return;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        go->m_destroyRequested = true;
        DestroyNow(*go);
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        c->m_destroyRequested = true;
        DestroyComponentNow(*c);
    }
}

// Sets the mark that UnloadSceneObjects reads; an explicit Destroy still removes the object.
void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Only a root is kept; keeping a child keeps its whole hierarchy.
    object->transform()->root()->gameObject()->m_keep = true;
}

void Engine::ProcessDestroys() {
    // A destroy step may destroy more; keep going until nothing is left.
    while (!m_pendingDestroy.empty()) {
        // The batch is moved out first, so requests made by its callbacks collect in a fresh list
        // for the next round.
        auto pending = std::move(m_pendingDestroy);
        m_pendingDestroy.clear();
        for (auto& weak : pending) {
            auto target = weak.lock();
            if (!target) continue;
            if (auto* go = dynamic_cast<GameObject*>(target.get())) {
                DestroyNow(*go);
            } else if (auto* c = dynamic_cast<Component*>(target.get())) {
                DestroyComponentNow(*c);
            }
        }
    }
}

void Engine::DestroyComponentNow(Component& c) {
    if (c.m_destroyed) return;
    // The object's component list may own the last reference, and the erase at the end would then
    // free c while it is still in use.
    auto keepAlive = c.shared_from_this();
    // Set before RefreshComponent, which then finds that c should not live and sends OnDisable if
    // it was live.
    c.m_destroyed = true;
    ForgetComponent(c);
    StopAllSequences(c);
    RefreshComponent(c);
    // A component that never got Awake gets no OnDestroy either.
    if (c.m_awoken) Invoke(c, "OnDestroy", &Component::OnDestroy);
    for (EngineModule* m : ModuleSnapshot()) m->OnComponentDestroyed(c);
    if (GameObject* go = c.gameObject()) {
        std::erase_if(go->m_components, [&c](const auto& p) { return p.get() == &c; });
    }
}

void Engine::DestroyNow(GameObject& object) {
    // The erase from m_objects may drop the last reference to the object, which is still used
    // after it.
    auto keepAlive = object.shared_from_this();
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // The whole subtree is marked first, so the refreshes below find that none of its components
    // should live.
    for (GameObject* o : subtree) o->m_destroyRequested = true;
    // Disable everything first, then the destroy steps, deepest objects last.
    for (GameObject* o : subtree) {
        StopSequencesOf(*o);
        // A copy, since callbacks may change the object's component list during the loop.
        auto comps = o->m_components;
        for (auto& c : comps) {
            if (!c->m_destroyed) RefreshComponent(*c);
        }
    }
    for (GameObject* o : subtree) {
        auto comps = o->m_components;
        for (auto& c : comps) {
            // An earlier OnDestroy may already have destroyed this one.
            if (c->m_destroyed) continue;
            c->m_destroyed = true;
            ForgetComponent(*c);
            if (c->m_awoken) Invoke(*c, "OnDestroy", &Component::OnDestroy);
            for (EngineModule* m : ModuleSnapshot()) m->OnComponentDestroyed(*c);
        }
        for (EngineModule* m : ModuleSnapshot()) m->OnObjectDestroyed(*o);
    }
    // Otherwise a surviving parent would keep a pointer to the removed transform among its
    // children.
    object.transform()->DetachFromParent();
    std::vector<std::shared_ptr<Object>> hold;
    // Keeps the whole subtree alive past the erase, until the links between its transforms are
    // cut.
    for (GameObject* o : subtree) hold.push_back(o->shared_from_this());
    std::vector<const GameObject*> gone(subtree.begin(), subtree.end());
    std::erase_if(m_objects, [&gone](const auto& p) {
        return std::find(gone.begin(), gone.end(), p.get()) != gone.end();
    });
    // Children were owned through m_objects; let them go with their parent.
    for (GameObject* o : subtree) {
        // Both directions are cleared, so an object that someone still holds does not point to
        // relatives that are gone.
        for (Transform* child : o->transform()->m_children) child->m_parent = nullptr;
        o->transform()->m_children.clear();
        o->m_components.clear();
    }
}

void Engine::UnloadSceneObjects() {
    // Collected first, because DestroyNow erases from m_objects and would upset a loop over it.
    std::vector<GameObject*> roots;
    for (auto& o : m_objects) {
        if (!o->transform()->parent() && !o->m_keep) roots.push_back(o.get());
    }
    for (GameObject* root : roots) {
        if (!root->IsDestroyRequested()) root->m_destroyRequested = true;
        DestroyNow(*root);
    }
}

std::vector<GameObject*> Engine::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(m_objects.size());
    for (auto& o : m_objects) out.push_back(o.get());
    return out;
}

// Searches in creation order, so among active objects of the same name the oldest is returned.
GameObject* Engine::FindActive(std::string_view name) const {
    for (auto& o : m_objects) {
        if (o->name() == name && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Step sequences

SequenceHandle Engine::StartSequence(Component& owner, StepSequence sequence) {
    if (!sequence.IsValid()) return {};
    GameObject* go = owner.gameObject();
    if (!go || !go->activeInHierarchy() || owner.m_destroyed) {
        Log::Error("<" + owner.ClassName() + ">: a step sequence cannot start on an inactive object");
        return {};
    }
    auto running = std::make_unique<RunningSequence>();
    running->id = m_nextSequenceId++;
    running->owner = owner.weak_from_this();
    running->component = &owner;
    running->object = go;
    running->sequence = std::move(sequence);
    // The sequence lives behind a unique_ptr, so this reference holds even if the first step
    // starts others and the vector grows.
    RunningSequence& ref = *running;
    m_sequences.push_back(std::move(running));
    const SequenceHandle handle(ref.id);
    RunSequence(ref);
    // Looked up by id, since the step may have changed the vector. A sequence stopped by its own
    // first step was kept while executing and is removed here.
    std::erase_if(m_sequences, [&](const auto& s) { return s->id == handle.id() && (s->stopped || s->sequence.IsDone()); });
    return handle;
}

void Engine::RunSequence(RunningSequence& s) {
    StepSequence::Handle leaf = s.sequence.Leaf();
    if (!leaf || leaf.done()) return;
    // A step may destroy its own component: it stays until the step ends.
    const std::shared_ptr<Object> owner = s.owner.lock();
    // Stops made during the step only mark the sequence; erasing it now would destroy a coroutine
    // that is still running.
    s.executing = true;
    {
        Log::ScopedContext context(s.component->ClassName(), "StepSequence");
        leaf.resume();
    }
    s.executing = false;
    if (s.sequence.IsDone()) {
        // A failure is read from the coroutine's promise, not caught around resume; it is logged
        // and the sequence counts as done.
        if (auto error = s.sequence.handle().promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Exception(s.component->ClassName() + ".StepSequence: " + e.what());
            } catch (...) {
                Log::Exception(s.component->ClassName() + ".StepSequence: unknown failure");
            }
        }
    }
}

bool Engine::IsWaitOver(const WaitCondition& w, bool endOfFrame) const {
    using K = WaitCondition::Kind;
    // Comes before the frame test below, so an end-of-frame wait set during Update is over in the
    // same frame.
    if (endOfFrame) return w.kind == K::EndOfFrame;
    if (w.kind == K::EndOfFrame) return false;
    if (w.frame >= m_clock.frameCount) return false;  // set this frame: next frame at the earliest
    switch (w.kind) {
        case K::None:
        case K::NextFrame: return true;
        // Clock times are sums of frame steps; the tolerance keeps a rounding error just below the
        // target from costing one more frame.
        case K::ScaledTime: return m_clock.time + 1e-9 >= w.until;
        case K::UnscaledTime: return m_clock.unscaledTime + 1e-9 >= w.until;
        // An empty predicate ends the wait for both Until and While.
        case K::Until: return !w.predicate || w.predicate();
        case K::While: return !w.predicate || !w.predicate();
        case K::EndOfFrame: return false;
    }
    return true;
}

void Engine::ResumeSequences(bool endOfFrame) {
    // Works from a copy of the ids, because a step may start or stop sequences. Those started
    // meanwhile are not resumed in this round.
    std::vector<std::uint64_t> ids;
    for (auto& s : m_sequences) ids.push_back(s->id);
    for (std::uint64_t id : ids) {
        auto it = std::find_if(m_sequences.begin(), m_sequences.end(),
                               [id](const auto& s) { return s->id == id; });
        if (it == m_sequences.end()) continue;
        RunningSequence& s = **it;
        if (s.stopped || s.owner.expired() || s.sequence.IsDone()) continue;
        StepSequence::Handle leaf = s.sequence.Leaf();
        bool over = false;
        {
            Log::ScopedContext context(s.component->ClassName(), "StepSequence");
            try {
                over = IsWaitOver(leaf.promise().wait, endOfFrame);
            } catch (const std::exception& e) {
                Log::Exception(s.component->ClassName() + ".StepSequence wait: " + e.what());
                // A wait whose predicate throws would fail again each frame, so its sequence is
                // ended.
                s.stopped = true;
            }
        }
        if (over && !s.stopped) RunSequence(s);
    }
    std::erase_if(m_sequences, [](const auto& s) {
        // A sequence still inside its step is left for whoever is running it to remove.
        return !s->executing && (s->stopped || s->owner.expired() || s->sequence.IsDone());
    });
}

void Engine::StopSequence(SequenceHandle handle) {
    for (auto& s : m_sequences) {
        if (s->id == handle.id()) s->stopped = true;
    }
    std::erase_if(m_sequences, [](const auto& s) { return s->stopped && !s->executing; });
}

void Engine::StopAllSequences(Component& owner) {
    for (auto& s : m_sequences) {
        if (s->component == &owner) s->stopped = true;
    }
    std::erase_if(m_sequences, [](const auto& s) { return s->stopped && !s->executing; });
}

void Engine::StopSequencesOf(GameObject& object) {
    for (auto& s : m_sequences) {
        if (s->object == &object) s->stopped = true;
    }
    std::erase_if(m_sequences, [](const auto& s) { return s->stopped && !s->executing; });
}

// An id that is no longer in the list counts as not running, which covers finished and stopped
// sequences.
bool Engine::IsSequenceRunning(SequenceHandle handle) const {
    for (auto& s : m_sequences) {
        if (s->id == handle.id()) return !s->stopped && !s->owner.expired() && !s->sequence.IsDone();
    }
    return false;
}

int Engine::RunningSequenceCount() const {
    int n = 0;
    for (auto& s : m_sequences) n += !s->stopped && !s->sequence.IsDone();
    return n;
}

// ---------------------------------------------------------------------------
// Free functions and small facades

void Destroy(Object* target) { Engine::Current().Destroy(target); }
void DestroyImmediate(Object* target) { Engine::Current().DestroyImmediate(target); }
void DontDestroyOnLoad(GameObject* object) { Engine::Current().DontDestroyOnLoad(object); }

float Time::deltaTime() {
    auto& c = Engine::Current().clock();
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledDeltaTime() { return Engine::Current().clock().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(Engine::Current().clock().time); }
double Time::timeAsDouble() { return Engine::Current().clock().time; }
float Time::unscaledTime() { return static_cast<float>(Engine::Current().clock().unscaledTime); }
double Time::unscaledTimeAsDouble() { return Engine::Current().clock().unscaledTime; }
// Gives accumulated frame time, not wall-clock time, so it does not move within a frame.
float Time::realtimeSinceStartup() { return static_cast<float>(Engine::Current().clock().unscaledTime); }
float Time::timeSinceLevelLoad() {
    auto& c = Engine::Current().clock();
    return static_cast<float>(c.time - c.levelLoadTime);
}
std::uint64_t Time::frameCount() { return Engine::Current().clock().frameCount; }
float Time::fixedDeltaTime() { return Engine::Current().clock().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float s) { Engine::Current().clock().fixedDeltaTime = s; }
float Time::timeScale() { return Engine::Current().clock().timeScale; }
// Negative scales become 0, which halts scaled time and the fixed steps while unscaled time goes
// on.
void Time::SetTimeScale(float s) { Engine::Current().clock().timeScale = std::max(0.f, s); }
bool Time::inFixedTimeStep() { return Engine::Current().clock().inFixedStep; }

int Screen::width() { return Engine::Current().screen().width; }
int Screen::height() { return Engine::Current().screen().height; }
float Screen::dpi() { return Engine::Current().screen().dpi; }
void Screen::SetSize(int w, int h) {
    Engine::Current().screen().width = w;
    Engine::Current().screen().height = h;
}
void Screen::SetDpi(float dpi) { Engine::Current().screen().dpi = dpi; }

const std::string& Application::platform() { return Engine::Current().config().platform; }
bool Application::isMobilePlatform() { return Engine::Current().config().mobilePlatform; }
bool Application::isDevelopmentBuild() { return Engine::Current().config().developmentBuild; }
int Application::targetFrameRate() { return Engine::Current().clock().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Engine::Current().clock().targetFrameRate = fps; }
std::string Application::persistentDataPath() { return Engine::Current().config().dataFolder.string(); }
void Application::Quit() { Engine::Current().RequestQuit(); }

}  // namespace engine
