/*
 * Drives scene loads through a running engine and checks in what order components and scene events
 * see them. Two registered scenes build Recorder components, and the fixture's subscribers to the
 * loaded and unloaded events write into the same journal as those recorders. One comparison of
 * that vector therefore proves the order across objects and events together. LoadNow acts at once,
 * while LoadScene and LoadSceneAsync need Step to carry them through. The last test uses the same
 * journal for objects built from a resource template instead of a scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"
#include "Recorder.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

// The scene builders capture nothing, so they reach the running test's journal through this
// pointer. The fixture's constructor sets it before a builder can run.
Journal* g_journal = nullptr;

void AddRecorder(const std::string& object, const std::string& label) {
    // Both statics are copied into the recorder's fields while it is constructed, so they have to
    // be set before AddComponent. Set afterwards, they would affect the next recorder and not this
    // one.
    Recorder::defaultJournal = g_journal;
    Recorder::nextLabel = label;
    GameObject::Create(object)->AddComponent<Recorder>();
}

class SceneLoad : public testing_support::EngineTest {
protected:
    // The tests rely on GuideScene having build index 1 and LevelS having index 2: one loads by
    // the number 2, and the journal entries spell out both numbers.
    SceneLoad() {
        g_journal = &journal;
        SceneRegistry::Register("GuideScene", [] {
            AddRecorder("Guide1", "G1");
            AddRecorder("Guide2", "G2");
        });
        SceneRegistry::Register("LevelS", [] { AddRecorder("Hub", "H"); });
        SceneManager::sceneLoaded().Subscribe([this](Scene s, LoadSceneMode) {
            journal.push_back("loaded " + s.name + " #" + std::to_string(s.buildIndex));
        });
        SceneManager::sceneUnloaded().Subscribe(
            [this](Scene s) { journal.push_back("unloaded " + s.name); });
    }
    // The default journal is a static that outlives the fixture, so it must not go on pointing at
    // this object's member. The two scene names are registered again by the next test's
    // constructor, so they are taken out here.
    ~SceneLoad() override {
        Recorder::defaultJournal = nullptr;
        SceneRegistry::Unregister("GuideScene");
        SceneRegistry::Unregister("LevelS");
    }
    Journal journal;
};

// LoadNow needs no Step: both objects have woken and been enabled before the loaded event is sent,
// and no Start has run yet. Starts wait for the next frame.
TEST_F(SceneLoad, WakeAllThenNotifyThenStartBeforeTheNextUpdate) {
    engine().scenes().LoadNow("GuideScene");
    EXPECT_EQ(journal, (Journal{"G1.Awake", "G1.OnEnable", "G2.Awake", "G2.OnEnable",
                                "loaded GuideScene #1"}));
    journal.clear();
    Step();
    EXPECT_EQ(testing_support::Only(journal, "Start"), (Journal{"G1.Start", "G2.Start"}));
    // Entries 0 and 1 are the two Starts, so index 2 being G1.Update shows that G2 also started
    // before the first Update.
    EXPECT_EQ(journal.at(2), "G1.Update");
}

// The old scene still gets its complete last frame, Update and LateUpdate included. Then its
// objects go one by one, the unloaded event follows, and only after that does the new scene wake.
// H.Start is absent because it belongs to the following frame.
TEST_F(SceneLoad, ALoadByIndexTakesEffectAtTheEndOfTheFrameAndDestroysTheOldScene) {
    engine().scenes().LoadNow("GuideScene");
    Step();
    journal.clear();
    SceneManager::LoadScene(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "GuideScene");
    Step();
    EXPECT_EQ(journal, (Journal{"G1.Update", "G2.Update", "G1.LateUpdate", "G2.LateUpdate",
                                "G1.OnDisable", "G1.OnDestroy", "G2.OnDisable", "G2.OnDestroy",
                                "unloaded GuideScene", "H.Awake", "H.OnEnable", "loaded LevelS #2"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "LevelS");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 2);
    EXPECT_EQ(GameObject::Find("Guide1"), nullptr);
    // The switch came at the end of the stepped frame, so no time has passed for the new scene
    // yet.
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.f);
}

// The load by name and the load by index log one error each, which makes the expected count 2.
TEST_F(SceneLoad, UnknownScenesLogAnErrorAndChangeNothing) {
    engine().scenes().LoadNow("GuideScene");
    SceneManager::LoadScene("NoSuchScene");
    SceneManager::LoadScene(42);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "GuideScene");
    EXPECT_EQ(m_log.CountOf(LogType::Error), 2);
}

class Loader : public Component {
public:
    std::shared_ptr<SceneLoadOperation> op;
    std::vector<float> progress;
    bool resumed = false;
    StepSequence Load() {
        op = SceneManager::LoadSceneAsync("LevelS");
        // Holding back activation lets the sequence watch the load reach 0.9 before it allows the
        // scene to take over.
        op->allowSceneActivation = false;
        co_await WaitUntil([this] {
            progress.push_back(op->progress());
            return op->progress() >= 0.9f;
        });
        op->allowSceneActivation = true;
        co_await WaitUntilDone(op);
        resumed = true;  // never reached: the load destroys this object
    }
};

TEST_F(SceneLoad, ABackgroundLoadWaitsForActivationAndEndsItsWaitingSequence) {
    auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
    // The test reads loader->progress after LevelS has replaced the scene, so the object has to
    // outlive that load.
    DontDestroyOnLoad(loader->gameObject());
    loader->StartSequence(loader->Load());
    // StartSequence has already run Load up to its first wait, so op is set here without a Step.
    auto op = loader->op;
    Step(6);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "LevelS");
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    ASSERT_FALSE(loader->progress.empty());
    // The first sample lies below 0.9, so the wait really had to poll and did not pass on its
    // first check.
    EXPECT_LT(loader->progress.front(), 0.9f);
    EXPECT_NE(GameObject::Find("Hub"), nullptr);
}

// The builder's position is local: it stays (1, 2, 3) although the parent stands at x = 10. The
// clone is named after the last part of the template's path, and its recorder has woken but not
// started, as no frame has run. An unregistered path gives a null pointer.
TEST_F(SceneLoad, TemplatesInstantiateAsClonesUnderTheirParent) {
    Resources::RegisterTemplate("UI/Goodbye", [](GameObject& root) {
        root.transform()->SetLocalPosition({1, 2, 3});
        Recorder::defaultJournal = g_journal;
        Recorder::nextLabel = "T";
        root.AddComponent<Recorder>();
        GameObject::Create("Button", root.transform());
    });
    GameObject* gui = GameObject::Create("GUI");
    gui->transform()->SetPosition({10, 0, 0});
    GameObject* clone = Resources::Instantiate("UI/Goodbye", gui->transform());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Goodbye(Clone)");
    EXPECT_EQ(clone->transform()->parent(), gui->transform());
    EXPECT_EQ(clone->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_NE(clone->transform()->Find("Button"), nullptr);
    EXPECT_EQ(journal, (Journal{"T.Awake", "T.OnEnable"}));
    EXPECT_EQ(Resources::Instantiate("UI/Missing"), nullptr);
    Resources::UnregisterTemplate("UI/Goodbye");
}

}  // namespace
