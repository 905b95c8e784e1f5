#pragma once
// The smallest scene for the web-service client: "CapturedDataInputHolder"
// with the client in the world of support/ClientWorld.h, whose network is
// reachable until the test says otherwise.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock/WallClock.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/net/Http.h"
#include "engine/net/Reachability.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "game/online/CapturedDataInput.h"
#include "game/online/Analytics.h"
#include "game/state/Global.h"
#include "game/state/LogoBackgroundScreen.h"
#include "support/ClientWorld.h"
#include "support/EngineFixture.h"

namespace online_testing {

inline constexpr const char* kService = testing_support::kClientService;
inline constexpr const char* kToken = testing_support::kClientToken;
inline constexpr const char* kFailedFile = "failedRequests.txt";

class OnlineTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        testing_support::ClientWorld world = testing_support::InstallClientWorld(engine());
        analytics = world.analytics;
        script = world.script;
        platform = world.platform;
        clock = world.clock;
        AddPeers();
        client = testing_support::AddLoggedInClient(engine());
        holder = client->gameObject();
    }

    // The keep-first analytics object, as the start-up scene has it; until
    // it wakes every event is dropped.
    void StartAnalytics() { engine::GameObject::Create("Analytics")->AddComponent<Analytics>(); }

    // Objects that the client looks up when it starts.
    virtual void AddPeers() {}

    void SetReachable(bool reachable) {
        engine().GetModule<engine::ReachabilityModule>().SetOverride(
            reachable ? engine::NetworkReachability::ViaLocalNetwork
                      : engine::NetworkReachability::NotReachable);
    }

    // Starts a sequence on the client and steps until it has ended.
    void RunToEnd(engine::StepSequence sequence, int maxFrames = 3000) {
        const engine::SequenceHandle handle = client->StartSequence(std::move(sequence));
        ASSERT_TRUE(
            engine().RunUntil([&] { return !engine().IsSequenceRunning(handle); }, maxFrames))
            << "the sequence did not end";
    }

    std::vector<std::string> FileLines(const char* name = kFailedFile) {
        return engine::DataFolder::ReadLines(name).value_or(std::vector<std::string>{});
    }

    std::string Address(const std::string& path) { return std::string(kService) + path + kToken; }

    // Every line logged, for checks that a secret never reaches the log.
    std::string AllLog() const {
        std::string all;
        for (const auto& entry : m_log.Entries()) all += entry.message + "\n";
        return all;
    }

    std::shared_ptr<engine::FakeAnalytics> analytics;
    std::shared_ptr<engine::ScriptedTransport> script;
    std::shared_ptr<engine::ManualWallClock> clock;
    std::shared_ptr<engine::HeadlessPlatform> platform;
    engine::GameObject* holder = nullptr;
    CapturedDataInput* client = nullptr;
};

}  // namespace online_testing
