#include "fuzz/FuzzWorld.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "engine/clock/WallClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/ValidUtf8.h"
#include "engine/net/Http.h"
#include "engine/net/Reachability.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "fuzz/Harness.h"
#include "game/online/CapturedDataInput.h"

#include <nlohmann/json.hpp>

namespace fuzz {

namespace {

engine::EngineConfig Config() {
    engine::EngineConfig config;
    config.dataFolder = FreshDataFolder();
    return config;
}

std::filesystem::path DataFolderOfThisProcess() {
    return std::filesystem::temp_directory_path() / ("fuzz-data-" + std::to_string(::getpid()));
}

}  // namespace

std::filesystem::path FreshDataFolder() {
    const std::filesystem::path folder = DataFolderOfThisProcess();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    return folder;
}

EngineWorld::EngineWorld() {
    engine::Log::SetConsoleEnabled(false);
    m_engine = std::make_unique<engine::Engine>(Config());
    engine::Statics::ResetAll();
}

EngineWorld::~EngineWorld() { m_engine.reset(); }

void EngineWorld::Restart() {
    engine::EngineConfig config = m_engine->config();
    m_engine.reset();
    m_engine = std::make_unique<engine::Engine>(config);
    engine::Statics::ResetAll();
}

OnlineWorld::OnlineWorld() {
    CapturedDataInput::settings.productWebServiceBaseAddress = "https://product.test";
    CapturedDataInput::settings.testServerBaseAddress = "https://test.product.test";
    CapturedDataInput::settings.contentDeliveryBaseAddress = "https://cdn.product.test";
    CapturedDataInput::settings.vidiveAPI = "https://research.test/VIDIVE_Platform/v1/{0}";
    CapturedDataInput::settings.VIDIVE_API_KEY = "0a1b2c3d-0000-1111-2222-333344445555";
    CapturedDataInput::settings.authServiceBaseAddress = "https://auth.test";
    CapturedDataInput::settings.AUTH_SERVICE_API_KEY = "AIzaTESTKEY000000000000000000000000000";
    engine().GetModule<engine::ServicesModule>().SetAnalytics(std::make_shared<engine::FakeAnalytics>());
    m_script = std::make_shared<engine::ScriptedTransport>();
    engine().GetModule<engine::HttpModule>().SetTransport(m_script);
    engine().GetModule<engine::ReachabilityModule>().SetOverride(
        engine::NetworkReachability::ViaLocalNetwork);
    engine().GetModule<engine::PlatformModule>().SetBridge(std::make_shared<engine::HeadlessPlatform>());
    using namespace std::chrono_literals;
    engine::WallClock::SetSource(std::make_shared<engine::ManualWallClock>(
        engine::MakeUtcTimePoint(2024, 12, 31, 23, 59, 59, 900ms)));

    m_client = engine::GameObject::Create("CapturedDataInputHolder")->AddComponent<CapturedDataInput>();
    engine().Step();
    m_client->m_sDynamicURL = kService;
    m_client->m_sGameLoginToken = kToken;
    m_client->m_sGameDynamicToken = kToken;
}

bool OnlineWorld::RunToEnd(engine::StepSequence sequence, int maxFrames) {
    const engine::SequenceHandle handle = m_client->StartSequence(std::move(sequence));
    return engine().RunUntil([&] { return !engine().IsSequenceRunning(handle); }, maxFrames);
}

std::string OnlineWorld::Address(std::string_view path) {
    return std::string(kService) + std::string(path) + kToken;
}

void RequireSettingsFileIsSound(EngineWorld& world) {
    world.engine().Step();
    const std::filesystem::path file = world.engine().config().dataFolder / "settings.json";
    if (!std::filesystem::exists(file)) return;
    std::optional<std::string> text;
    {
        std::ifstream in(file, std::ios::binary);
        text = std::string(std::istreambuf_iterator<char>(in), {});
    }
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    Require(!doc.is_discarded() && doc.is_object(), "the settings file is one JSON object");
    if (doc.is_discarded() || !doc.is_object()) return;
    for (const auto& [key, entry] : doc.items()) {
        Require(engine::IsValidUtf8(key), "a setting's key is UTF-8");
        const bool typed = entry.is_object() && entry.contains("t") && entry["t"].is_string() &&
                           entry.contains("v");
        Require(typed, "a setting has its type and value");
        if (!typed) continue;
        const std::string tag = entry["t"].get<std::string>();
        const nlohmann::json& v = entry["v"];
        Require((tag == "i" && v.is_number_integer()) || (tag == "f" && v.is_number()) ||
                    (tag == "s" && v.is_string()),
                "a setting's value is of its type");
    }
    // What was written reads back after a restart.
    const nlohmann::json before = doc;
    world.Restart();
    for (const auto& [key, entry] : before.items()) {
        const std::string tag = entry["t"].get<std::string>();
        engine::PrefsStore& prefs = world.engine().prefs();
        Require(prefs.HasKey(key), "a stored setting is there after a restart");
        if (tag == "s") Require(prefs.GetString(key) == entry["v"].get<std::string>(), "a text setting reads back");
        if (tag == "i") Require(prefs.GetInt(key, -7) == entry["v"].get<int>(), "a whole-number setting reads back");
    }
}

}  // namespace fuzz
