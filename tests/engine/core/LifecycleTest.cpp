/*
 * Pins down when component callbacks run: on adding, enabling, activating, each frame, destruction
 * and scene loads. Recorder components write "label.Callback" lines into the fixture's journal,
 * and tests compare its exact content or a filtered part. Hooks such as `onUpdate` let a test act
 * from inside a callback. Many tests clear the journal after setup so that only the step in
 * question is compared.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"
#include "Recorder.h"

using namespace engine;
using testing_support::EarlyRecorder;
using testing_support::Journal;
using testing_support::Only;
using testing_support::Recorder;

namespace {

class Lifecycle : public testing_support::EngineTest {
protected:
    Recorder* Make(const std::string& label, GameObject* on = nullptr) {
        GameObject* go = on ? on : GameObject::Create(label);
        // The label has to be set first: adding the component already runs `Awake` and `OnEnable`,
        // which write it to the journal.
        Recorder::nextLabel = label;
        auto* r = go->AddComponent<Recorder>();
        return r;
    }
    Lifecycle() { Recorder::defaultJournal = &journal; }
    // The static pointer outlives the fixture, so it is cleared before the journal it points to is
    // gone.
    ~Lifecycle() override { Recorder::defaultJournal = nullptr; }
    Journal journal;
};

TEST_F(Lifecycle, AddingWakesAndEnablesAtOnceButStartsBeforeTheFirstUpdateOnly) {
    Recorder* a = Make("A");
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"A.Start", "A.Update", "A.LateUpdate"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"A.Update", "A.LateUpdate"}));
    EXPECT_EQ(a->ClassName(), "Recorder");
}

TEST_F(Lifecycle, EnableRunsOnlyOnChangesAndStartWaitsForEnabled) {
    Recorder* a = Make("A");
    a->SetEnabled(true);  // already enabled: nothing
    a->SetEnabled(false);
    a->SetEnabled(false);
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    journal.clear();
    Step(2);
    EXPECT_TRUE(journal.empty()) << "a disabled component neither starts nor updates";
    a->SetEnabled(true);
    EXPECT_EQ(journal, (Journal{"A.OnEnable"}));
    // The missed `Start` runs now, in the first frame in which the component is enabled, and
    // before its `Update`.
    Step();
    EXPECT_EQ(journal, (Journal{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, AwakeRunsForDisabledComponentsWhenTheirObjectFirstActivates) {
    GameObject* go = GameObject::Create("Holder");
    go->SetActive(false);
    // On an inactive object even `Awake` waits.
    Recorder* a = Make("A", go);
    a->SetEnabled(false);
    EXPECT_TRUE(journal.empty());
    // Activation wakes the component, but `OnEnable` stays out because the component itself is
    // disabled.
    go->SetActive(true);
    EXPECT_EQ(journal, (Journal{"A.Awake"}));
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(journal, (Journal{"A.Awake"})) << "wake happens once";
}

TEST_F(Lifecycle, AnEnableStepMayDisableItsCallerWhichRunsOnToItsEnd) {
    Recorder* a = Make("A");
    Recorder* b = Make("B");
    b->SetEnabled(false);
    a->SetEnabled(false);
    journal.clear();
    // Both calls take effect inside this callback: B's `OnEnable` and A's own `OnDisable` are
    // journaled before "A.after". The enabling call therefore returns with A disabled.
    a->onEnable = [&](Recorder& self) {
        b->SetEnabled(true);
        self.SetEnabled(false);
        journal.push_back("A.after");
    };
    a->SetEnabled(true);
    EXPECT_EQ(journal, (Journal{"A.OnEnable", "B.OnEnable", "A.OnDisable", "A.after"}));
    EXPECT_FALSE(a->IsEnabled());
    EXPECT_TRUE(b->isActiveAndEnabled());
}

TEST_F(Lifecycle, FieldsSetAfterCreationAreSeenByStart) {
    Recorder* a = Make("A");
    int seen = -1;
    int field = 0;
    // The hook reads `field` by reference, so it sees 7 if `Start` waits for the frame and 0 if it
    // ran during creation.
    a->onStart = [&](Recorder&) { seen = field; };
    field = 7;  // the caller sets fields after AddComponent
    Step();
    EXPECT_EQ(seen, 7);
}

TEST_F(Lifecycle, PerFrameOrderIsPriorityThenCreationOrder) {
    Make("A");
    Make("B");
    // `Make` adds a plain `Recorder`, so the label is set by hand here. "Keys" is created third
    // but must update first.
    Recorder::nextLabel = "Keys";
    GameObject::Create("Keys")->AddComponent<EarlyRecorder>();
    Make("C");
    Step();
    EXPECT_EQ(testing_support::Only(journal, ".Update"),
              (Journal{"Keys.Update", "A.Update", "B.Update", "C.Update"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndHandlesThenReadEmpty) {
    GameObject* parent = GameObject::Create("Parent");
    Recorder* a = Make("A", parent);
    GameObject* child = GameObject::Create("Child", parent->transform());
    Recorder* c = Make("C", child);
    // The handles are taken before destruction, because the raw pointers cannot be tested
    // afterwards.
    Ref<GameObject> parentRef = parent;
    Ref<Recorder> childRef = c;
    Step();
    journal.clear();

    // `Destroy` only marks the object, so its name can still be read in the same callback. The
    // subtree is gone once this `Step` returns.
    a->onUpdate = [&](Recorder& self) {
        Destroy(self.gameObject());
        journal.push_back("still named " + self.gameObject()->name());
    };
    Step();
    EXPECT_TRUE(parentRef.IsEmpty());
    EXPECT_TRUE(childRef.IsEmpty()) << "children go with their parent";
    EXPECT_NE(std::find(journal.begin(), journal.end(), "still named Parent"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "C.OnDestroy"), journal.end());
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

TEST_F(Lifecycle, ASingleComponentCanBeDestroyed) {
    Recorder* a = Make("A");
    Ref<Recorder> ref = a;
    GameObject* go = a->gameObject();
    // Only the component goes; its object stays and can still be queried after the frame.
    Destroy(a);
    EXPECT_EQ(go->GetComponent<Recorder>(), a) << "still there until the frame ends";
    Step();
    EXPECT_TRUE(ref.IsEmpty());
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(journal.back(), "A.OnDestroy");
}

TEST_F(Lifecycle, AFailingCallbackIsLoggedWithItsClassAndTheFrameGoesOn) {
    Recorder* a = Make("A");
    Make("B");
    a->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    // A throws in both frames: the failure neither stops B in the same frame nor keeps A from
    // being called in the next.
    Step(2);
    EXPECT_EQ(testing_support::Only(journal, "B.Update").size(), 2u);
    EXPECT_EQ(m_log.Count("Recorder.Update: boom"), 2);
    EXPECT_EQ(m_log.CountOf(LogType::Exception), 2);
}

// A component that destroys its own object at once, straight from Update or
// from a callback nested in it (its OnDisable), lives on to the end of its
// step: it may still read its fields, log (with its trace) and fail.
TEST_F(Lifecycle, AComponentDestroyedInItsOwnCallbackRunsToTheEndOfIt) {
    for (const bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "from OnDisable within Update" : "from Update");
        journal.clear();
        m_log.Clear();
        Recorder* a = Make("A");
        Recorder* b = Make("B");
        Step();
        auto destroySelf = [](Recorder& r) { DestroyImmediate(r.gameObject()); };
        if (nested) {
            // Disabling A runs `OnDisable` at once, which destroys the object while `Update` is
            // still on the stack. The remaining lines of `Update` then use the component after its
            // object was destroyed.
            a->onDisable = destroySelf;
            a->onUpdate = [](Recorder& r) {
                r.SetEnabled(false);
                r.journal->push_back(r.label + ".after");
                Log::Error("still here");
                throw std::runtime_error("late");
            };
        } else {
            a->onUpdate = [destroySelf](Recorder& r) {
                destroySelf(r);
                r.journal->push_back(r.label + ".after");
                Log::Error("still here");
                throw std::runtime_error("late");
            };
        }
        // Cleared after the setup frame, so the lists below cover just the two frames that follow.
        journal.clear();
        Step(2);
        // A and B update in the first frame, B alone in the second.
        EXPECT_EQ(Only(journal, ".Update"), (Journal{"A.Update", "B.Update", "B.Update"}));
        EXPECT_EQ(Only(journal, "A.after").size(), 1u);
        EXPECT_EQ(Only(journal, "A.OnDestroy").size(), 1u);
        const auto entries = m_log.Entries();
        // One entry is the component's own log call, traced to its callback; the other is the
        // exception it threw.
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].message, "still here");
        EXPECT_EQ(entries[0].stackTrace, "Recorder.Update");
        EXPECT_EQ(entries[1].message, "Recorder.Update: late");
        for (GameObject* o : engine().AllObjects()) EXPECT_NE(o->name(), "A");
        // B is removed so that the next pass starts without leftovers; its journal lines are
        // cleared at the top of the loop.
        DestroyImmediate(b->gameObject());
    }
}

TEST_F(Lifecycle, DeactivationDisablesTheSubtreeAndFindSkipsInactiveObjects) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    Make("C", child);
    journal.clear();
    parent->SetActive(false);
    EXPECT_EQ(journal, (Journal{"C.OnDisable"}));
    // The global search skips the child because its parent is inactive, while a search from the
    // parent's transform still reaches it.
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    EXPECT_EQ(parent->transform()->Find("Child"), child->transform()) << "child find sees inactive";
    EXPECT_NE(child->GetComponent<Recorder>(), nullptr) << "lookups find disabled components";
}

// The keep-first singleton: the first copy keeps itself across loads, a
// later copy destroys its own object in its wake step.
class Singleton : public Component {
public:
    // Being static, the handle is shared by all copies and outlives the engine of a single test,
    // hence the `Reset` at the end of the test.
    static inline Ref<Singleton> instance;
    int generation = 0;

protected:
    void Awake() override {
        if (instance && instance.Get() != this) {
            // The early return leaves `instance` on the first copy. The object itself goes at the
            // end of the frame.
            Destroy(gameObject());
            return;
        }
        instance = this;
        DontDestroyOnLoad(gameObject());
    }
};

TEST_F(Lifecycle, KeepFirstSingletonSurvivesLoadsAndLaterCopiesDestroyThemselves) {
    SceneRegistry::Register("WithSingleton", [] {
        GameObject::Create("Holder")->AddComponent<Singleton>();
        GameObject::Create("Other");
    });
    engine().scenes().LoadNow("WithSingleton");
    // Available without a `Step`, since `LoadNow` has already built the scene and run `Awake`.
    Singleton* first = Singleton::instance.Get();
    ASSERT_NE(first, nullptr);
    // Marks the first copy: a replacement would read 0.
    first->generation = 1;
    SceneManager::LoadScene("WithSingleton");
    Step();
    Step();
    EXPECT_EQ(Singleton::instance.Get(), first);
    EXPECT_EQ(Singleton::instance->generation, 1);
    int holders = 0;
    // Every object is counted, so a second holder that was merely deactivated would also show up.
    for (GameObject* o : engine().AllObjects()) holders += o->name() == "Holder";
    EXPECT_EQ(holders, 1);
    EXPECT_NE(GameObject::Find("Other"), nullptr);
    // The scene registry and the static handle are not part of the engine, so both are put back
    // for later tests.
    SceneRegistry::Unregister("WithSingleton");
    Singleton::instance.Reset();
}

TEST_F(Lifecycle, ShuffledSameOrderKeepsPriorities) {
    EngineConfig config = MakeConfig();
    config.shuffleSameOrder = true;
    // The old engine is destroyed first. Assigning alone would build the new one while the old one
    // still existed.
    m_engine.reset();
    m_engine = std::make_unique<Engine>(config);
    for (int i = 0; i < 6; ++i) Make("N" + std::to_string(i));
    Recorder::nextLabel = "Keys";
    GameObject::Create("Keys")->AddComponent<EarlyRecorder>();
    Step();
    auto updates = testing_support::Only(journal, ".Update");
    // Six plain recorders plus "Keys". The order among the six is left unchecked because it may be
    // shuffled; only the higher priority has to come first.
    ASSERT_EQ(updates.size(), 7u);
    EXPECT_EQ(updates.front(), "Keys.Update");
}

}  // namespace
