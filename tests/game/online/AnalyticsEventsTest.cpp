// The analytics component: collection on at wake, one keeper per process,
// the time in the app at pauses and at quit, the time in each scene, and
// the events sent through its statics before and after it woke.

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "game/online/Analytics.h"
#include "support/EngineFixture.h"

namespace {

using engine::AnalyticsParameter;

// Runs the analytics component inside a test engine, against a fake service that records the
// events it is sent. Either test scene builds a new component when it loads, so a test can wake
// one, leave its scene and see which copy stays. Time passes in frames of half a second, and the
// expected durations follow from the number of steps. The fake is put in place before a scene
// loads, because the tests read their results back from it.
class AnalyticsEventsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        analytics = std::make_shared<engine::FakeAnalytics>();
        engine().GetModule<engine::ServicesModule>().SetAnalytics(analytics);
        engine().SetFrameTime(0.5f);
        for (const char* scene : {"FirstScene", "SecondScene"}) {
            engine::SceneRegistry::Register(
                scene, [] { engine::GameObject::Create("Analytics")->AddComponent<Analytics>(); });
        }
    }

    void TearDown() override {
        // The scene registry is reached through static calls and not through this fixture's
        // engine, so both names are taken out by hand.
        for (const char* scene : {"FirstScene", "SecondScene"}) {
            engine::SceneRegistry::Unregister(scene);
        }
        testing_support::EngineTest::TearDown();
    }

    // The number parameter of the last event of that name.
    double LastNumber(const std::string& event, const std::string& parameter) {
        // The value -1 means that no such event or parameter was found. It is far from the
        // expected times, so a missing event fails the comparison.
        double value = -1;
        for (const auto& e : analytics->events()) {
            if (e.name != event) continue;
            for (const auto& p : e.parameters) {
                // A later match overwrites an earlier one, which makes the last event win.
                // std::get throws if the parameter does not hold a double.
                if (p.name == parameter) value = std::get<double>(p.value);
            }
        }
        return value;
    }

    std::shared_ptr<engine::FakeAnalytics> analytics;
};

TEST_F(AnalyticsEventsTest, EventsBeforeTheComponentWokeAreDropped) {
    Analytics::LogEvent("TAVIKStarted");
    Analytics::OpenLink("Help");
    EXPECT_TRUE(analytics->events().empty());

    engine().scenes().LoadNow("FirstScene");
    EXPECT_TRUE(analytics->collectionEnabled());
    Analytics::OpenLink("Help");
    Analytics::RegistrationType("Email");
    Analytics::LogEvent("LevelStart_3");
    // Three and not five: the two calls made before the wake were not held back and sent later.
    ASSERT_EQ(analytics->events().size(), 3u);
    EXPECT_EQ(analytics->events()[0].name, "OpenLink");
    EXPECT_THAT(analytics->events()[0].parameters,
                testing::ElementsAre(AnalyticsParameter::Text("Link", "Help")));
    EXPECT_EQ(analytics->events()[1].name, "RegistrationType");
    EXPECT_THAT(analytics->events()[1].parameters,
                testing::ElementsAre(AnalyticsParameter::Text("Type", "Email")));
    EXPECT_EQ(analytics->events()[2].name, "LevelStart_3");
    EXPECT_TRUE(analytics->events()[2].parameters.empty());
}

TEST_F(AnalyticsEventsTest, TimeInGameCountsFromWakeOrTheLastReturn) {
    engine().scenes().LoadNow("FirstScene");
    Step(200);  // 100 s
    engine().SetApplicationPaused(true);
    EXPECT_NEAR(LastNumber("TimeInGame", "time"), 100.0, 1.0);
    engine().SetApplicationPaused(false);
    Step(60);  // 30 s
    engine().SetApplicationPaused(true);
    // The second pause reports 30 and not 130, because the count starts again at the return.
    EXPECT_NEAR(LastNumber("TimeInGame", "time"), 30.0, 1.0);
    engine().SetApplicationPaused(false);
    Step(20);  // 10 s, then quit without a pause
    engine().RequestQuit();
    EXPECT_NEAR(LastNumber("TimeInGame", "time"), 10.0, 1.0);
    EXPECT_EQ(analytics->EventNames(),
              (std::vector<std::string>{"TimeInGame", "TimeInGame", "TimeInGame"}));
}

TEST_F(AnalyticsEventsTest, OneKeeperReportsEachSceneItLeaves) {
    engine().scenes().LoadNow("FirstScene");
    Analytics* first = Analytics::instance.Get();
    ASSERT_NE(first, nullptr);
    Step(24);  // 12 s
    engine().scenes().LoadNow("SecondScene");
    Step();
    // The second scene's copy went; the first survived the load.
    EXPECT_EQ(Analytics::instance.Get(), first);
    int keepers = 0;
    for (engine::GameObject* object : engine().AllObjects()) {
        keepers += object->GetComponent<Analytics>() != nullptr;
    }
    EXPECT_EQ(keepers, 1);

    // With the single step after the load this makes 10 frames of 0.5 s, the 5 s expected below.
    Step(9);  // 5 s in the second scene
    engine().scenes().LoadNow("FirstScene");
    // The very first load left no scene behind, so three loads give two events.
    ASSERT_EQ(analytics->EventNames(), (std::vector<std::string>{"TimeInScene", "TimeInScene"}));
    const auto& leftFirst = analytics->events()[0].parameters;
    ASSERT_EQ(leftFirst.size(), 2u);
    EXPECT_EQ(leftFirst[0], AnalyticsParameter::Text("SceneName", "FirstScene"));
    EXPECT_EQ(leftFirst[1].name, "time");
    // 24 frames of 0.5 s; the tolerance lets the count be off by one frame.
    EXPECT_NEAR(std::get<double>(leftFirst[1].value), 12.0, 0.6);
    EXPECT_EQ(analytics->events()[1].parameters[0],
              AnalyticsParameter::Text("SceneName", "SecondScene"));
    EXPECT_NEAR(std::get<double>(analytics->events()[1].parameters[1].value), 5.0, 0.6);
}

}  // namespace
