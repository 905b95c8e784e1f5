/*
 * Analytics events are logged through the engine's services and checked at the other end. The
 * local client writes them as JSON lines to a file in the data folder, but only once collection is
 * switched on; a fake can take its place and keeps the event names in memory.
 */
#include <gtest/gtest.h>

#include "engine/core/DataFolder.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "support/EngineFixture.h"

namespace {

using engine::AnalyticsParameter;

class LocalAnalyticsTest : public testing_support::EngineTest {
protected:
    LocalAnalyticsTest() {
        // A fixed clock makes the timestamps in the expected lines exact.
        engine::WallClock::SetSource(std::make_shared<engine::ManualWallClock>(
            engine::MakeUtcTimePoint(2024, 3, 5, 12, 7, 9)));
    }
    engine::LocalAnalytics& analytics() {
        // Casting to a reference throws std::bad_cast if another client is installed, so this
        // accessor fits only tests that keep the local one.
        return dynamic_cast<engine::LocalAnalytics&>(engine::Services::analytics());
    }
};

TEST_F(LocalAnalyticsTest, EventsAreJsonLinesOnceCollectionIsOn) {
    // Collection starts switched off. This event is dropped, not held back: no file appears after
    // the flush, and the lines checked below contain the start event only once.
    analytics().LogEvent("TAVIKStarted", {});
    analytics().Flush();
    EXPECT_FALSE(engine::DataFolder::Exists(engine::kAnalyticsFileName));

    analytics().SetCollectionEnabled(true);
    analytics().LogEvent("TAVIKStarted", {});
    analytics().LogEvent("TimeInScene", {AnalyticsParameter::Text("SceneName", "Level1_Cave"),
                                         AnalyticsParameter::Number("time", 12.5)});
    analytics().LogEvent("OpenLink", {AnalyticsParameter::Text("Link", "Help \"page\"")});
    analytics().Flush();

    // Parameters keep the order they were given in, numbers stand without quotes, and quotes
    // inside a text are escaped.
    EXPECT_EQ(engine::DataFolder::ReadLines(engine::kAnalyticsFileName),
              (std::vector<std::string>{
                  R"({"time":"2024-03-05T12:07:09","event":"TAVIKStarted","parameters":{}})",
                  R"({"time":"2024-03-05T12:07:09","event":"TimeInScene","parameters":)"
                  R"({"SceneName":"Level1_Cave","time":12.5}})",
                  R"({"time":"2024-03-05T12:07:09","event":"OpenLink","parameters":)"
                  R"({"Link":"Help \"page\""}})"}));
}

TEST_F(LocalAnalyticsTest, FakesReplaceTheLocalClients) {
    auto& services = engine().GetModule<engine::ServicesModule>();
    auto fake = std::make_shared<engine::FakeAnalytics>();
    // Only the analytics client is swapped; the remote configuration stays the local one, as the
    // last check confirms.
    services.SetAnalytics(fake);

    engine::Services::analytics().LogEvent("LevelStart_1", {});
    engine::Services::analytics().SetCollectionEnabled(true);
    engine::Services::analytics().LogEvent("LevelEnd_1", {});

    // The fake honours the collection switch as well: the event logged before it was on is counted
    // as dropped and its name is not recorded.
    EXPECT_EQ(fake->EventNames(), std::vector<std::string>{"LevelEnd_1"});
    EXPECT_EQ(fake->droppedCount(), 1);
    EXPECT_NE(dynamic_cast<engine::LocalRemoteConfig*>(&engine::Services::remoteConfig()), nullptr);
}

}  // namespace
