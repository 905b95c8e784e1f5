#pragma once
// What the web-service client needs around it, for the online tests and the
// reply fuzzers alike: service addresses and keys that lead nowhere, fake
// analytics, a scripted transport in place of the network, a reachable
// network, the headless platform and a wall clock that stands still at
// 2024-12-31 23:59:59.9 UTC; then the client itself on
// "CapturedDataInputHolder", as a login leaves it.

#include <chrono>
#include <memory>
#include <string>

#include "engine/clock/WallClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/net/Http.h"
#include "engine/net/Reachability.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "game/online/CapturedDataInput.h"

namespace testing_support {

inline constexpr const char* kClientService = "https://user.test/svc/";
inline constexpr const char* kClientToken = "TOKEN1";

struct ClientWorld {
    std::shared_ptr<engine::FakeAnalytics> analytics;
    std::shared_ptr<engine::ScriptedTransport> script;
    std::shared_ptr<engine::HeadlessPlatform> platform;
    std::shared_ptr<engine::ManualWallClock> clock;
};

// Everything but the client, put in place in the engine.
inline ClientWorld InstallClientWorld(engine::Engine& engine) {
    auto& settings = CapturedDataInput::settings;
    settings.productWebServiceBaseAddress = "https://product.test";
    settings.testServerBaseAddress = "https://test.product.test";
    settings.contentDeliveryBaseAddress = "https://cdn.product.test";
    settings.vidiveAPI = "https://research.test/VIDIVE_Platform/v1/{0}";
    settings.VIDIVE_API_KEY = "0a1b2c3d-0000-1111-2222-333344445555";
    settings.authServiceBaseAddress = "https://auth.test";
    settings.AUTH_SERVICE_API_KEY = "AIzaTESTKEY000000000000000000000000000";

    ClientWorld world;
    world.analytics = std::make_shared<engine::FakeAnalytics>();
    engine.GetModule<engine::ServicesModule>().SetAnalytics(world.analytics);
    world.script = std::make_shared<engine::ScriptedTransport>();
    engine.GetModule<engine::HttpModule>().SetTransport(world.script);
    engine.GetModule<engine::ReachabilityModule>().SetOverride(
        engine::NetworkReachability::ViaLocalNetwork);
    world.platform = std::make_shared<engine::HeadlessPlatform>();
    engine.GetModule<engine::PlatformModule>().SetBridge(world.platform);
    using namespace std::chrono_literals;
    world.clock = std::make_shared<engine::ManualWallClock>(
        engine::MakeUtcTimePoint(2024, 12, 31, 23, 59, 59, 900ms));
    engine::WallClock::SetSource(world.clock);
    return world;
}

// The client on a new "CapturedDataInputHolder", after a frame in which it
// has woken and started, with the service address and tokens of a login.
inline CapturedDataInput* AddLoggedInClient(engine::Engine& engine) {
    auto* client = engine::GameObject::Create("CapturedDataInputHolder")->AddComponent<CapturedDataInput>();
    engine.Step();
    client->m_sDynamicURL = kClientService;
    client->m_sGameLoginToken = kClientToken;
    client->m_sGameDynamicToken = kClientToken;
    return client;
}

}  // namespace testing_support
