/*
 * Provides one long-lived engine world and empties it between fuzz inputs, so that an input does
 * not inherit state from the one before. Both Fresh functions reset the same TheWorld() object;
 * the online one also installs the scripted client world and a logged-in client. Files go into two
 * temporary folders named after the process. RequireSettingsFileIsSound then checks the settings
 * file that an input left and reads it back as a restart would.
 */
#include "fuzz/FuzzWorld.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/ValidUtf8.h"
#include "engine/net/Http.h"
#include "engine/net/Reachability.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/ServiceTask.h"
#include "engine/services/Services.h"
#include "fuzz/Harness.h"
#include "game/online/CapturedDataInput.h"

#include <nlohmann/json.hpp>

namespace fuzz {

namespace {

// The process id keeps fuzzers running side by side apart: process 4711 uses fuzz-data-4711.
std::filesystem::path DataFolderOfThisProcess() {
    return std::filesystem::temp_directory_path() / ("fuzz-data-" + std::to_string(::getpid()));
}

std::filesystem::path ScratchFolderOfThisProcess() {
    // concat adds no separator, so this is a sibling of the data folder and survives Reset, which
    // empties only that one.
    return DataFolderOfThisProcess().concat("-scratch");
}

// The folders go with the process, so that runs leave nothing behind.
void RemoveFoldersAtExit() {
    // Both Config and ScratchFile call this; the static makes sure that the handler is registered
    // once.
    static const bool registered = [] {
        std::atexit([] {
            // The error_code forms report failure without throwing, and the result is ignored at
            // exit.
            std::error_code ec;
            std::filesystem::remove_all(DataFolderOfThisProcess(), ec);
            std::filesystem::remove_all(ScratchFolderOfThisProcess(), ec);
        });
        return true;
    }();
    (void)registered;
}

engine::EngineConfig Config() {
    RemoveFoldersAtExit();
    engine::EngineConfig config;
    config.dataFolder = DataFolderOfThisProcess();
    std::error_code ec;
    // An earlier process with the same id may have left a folder behind, and its settings must not
    // be read.
    std::filesystem::remove_all(config.dataFolder, ec);
    return config;
}

// The one world of the process. Never destroyed: an engine torn down among
// the other statics at exit could outlive what it reaches.
OnlineWorld& TheWorld();

}  // namespace

EngineWorld::EngineWorld() {
    engine::Log::SetConsoleEnabled(false);
    m_engine = std::make_unique<engine::Engine>(Config());
}

void EngineWorld::Reset() {
    engine::Engine& e = *m_engine;
    // Destroying an object may make another (a teardown that leaves a
    // message behind); a few rounds clear those too.
    for (int round = 0; round < 4 && e.objectCount() > 0; ++round) {
        // Roots are gathered before anything is destroyed, so the engine's object list is not
        // changed while it is being walked.
        std::vector<engine::GameObject*> roots;
        for (engine::GameObject* object : e.AllObjects())
            if (!object->transform()->parent()) roots.push_back(object);
        for (engine::GameObject* root : roots) e.DestroyImmediate(root);
    }
    // Objects still present after four rounds fail here, as does a sequence that is still running.
    Require(e.objectCount() == 0 && e.RunningSequenceCount() == 0, "the world is emptied between inputs");

    engine::ServiceTask::CancelAllQuietly();
    auto& services = e.GetModule<engine::ServicesModule>();
    services.SetAnalytics(nullptr);
    services.SetRemoteConfig(nullptr);
    services.SetDatabase(nullptr);
    // A new transport replaces the last input's, so none of its scripted answers carry over.
    e.GetModule<engine::HttpModule>().SetTransport(std::make_shared<engine::ScriptedTransport>());
    e.GetModule<engine::ReachabilityModule>().SetOverride(std::nullopt);

    // Emptied in place, a store that held settings would write an empty file
    // at the next save; one read from the emptied folder has nothing to write.
    e.prefs().DeleteAll();
    const std::filesystem::path& folder = e.config().dataFolder;
    std::error_code ec;
    // An input that wrote no file leaves the folder empty, and removing an
    // empty folder takes one call where listing it takes several.
    if (std::filesystem::remove(folder, ec)) {
        std::filesystem::create_directory(folder, ec);
    } else {
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            std::filesystem::remove_all(entry.path(), ec);
    }
    if (e.prefs().dirty()) e.prefs() = engine::PrefsStore(folder / "settings.json");

    // A default clock drops the elapsed time, but the configured fixed step has to be put back.
    engine::Engine::Clock clock;
    clock.fixedDeltaTime = e.config().fixedDeltaTime;
    e.clock() = clock;
    // Seeded anew, so that an input draws the same random numbers whichever inputs ran before it.
    e.random().seed(e.config().randomSeed);
    e.scenes() = engine::SceneManagerState();
    engine::Statics::ResetAll();
}

engine::PrefsStore EngineWorld::StoreAfterRestart() const {
    // Reads the file into a separate store, so it shows what was saved and not what the running
    // store holds in memory.
    return engine::PrefsStore(m_engine->config().dataFolder / "settings.json");
}

EngineWorld& EngineWorld::Fresh() {
    OnlineWorld& world = TheWorld();
    // The qualified call skips OnlineWorld::Reset, so no client is installed.
    world.EngineWorld::Reset();
    return world;
}

OnlineWorld& OnlineWorld::Fresh() {
    OnlineWorld& world = TheWorld();
    world.Reset();
    return world;
}

void OnlineWorld::Reset() {
    // The reset below destroys the client's object, so the pointer is dropped first. Installing
    // comes afterwards, because the reset replaces the transport and clears the services.
    m_client = nullptr;
    EngineWorld::Reset();
    m_script = testing_support::InstallClientWorld(engine()).script;
    m_client = testing_support::AddLoggedInClient(engine());
}

bool OnlineWorld::RunToEnd(engine::StepSequence sequence, int maxFrames) {
    // The sequence runs on the client, so OnlineWorld::Reset must have made one.
    const engine::SequenceHandle handle = m_client->StartSequence(std::move(sequence));
    return engine().RunUntil([&] { return !engine().IsSequenceRunning(handle); }, maxFrames);
}

bool OnlineWorld::RunUntilIdle(int maxFrames) {
    engine::Engine& e = engine();
    auto& http = e.GetModule<engine::HttpModule>();
    // Both counts must be zero, because a request can still be running when no sequence is.
    return e.RunUntil([&] { return e.RunningSequenceCount() == 0 && http.runningCount() == 0; }, maxFrames);
}

std::string OnlineWorld::Address(std::string_view path) {
    return std::string(kService) + std::string(path) + kToken;
}

namespace {

OnlineWorld& TheWorld() {
    struct Maker : OnlineWorld {};
    static OnlineWorld* world = new Maker;
    return *world;
}

}  // namespace

std::filesystem::path ScratchFile(std::string_view name) {
    static const std::filesystem::path folder = [] {
        RemoveFoldersAtExit();
        const std::filesystem::path f = ScratchFolderOfThisProcess();
        std::error_code ec;
        std::filesystem::create_directories(f, ec);
        return f;
    }();
    const std::filesystem::path file = folder / name;
    std::error_code ec;
    // Removes what an earlier input left under this name; creating the file is up to the caller.
    std::filesystem::remove(file, ec);
    return file;
}

void RequireSettingsFileIsSound(EngineWorld& world) {
    world.engine().Step();
    const std::filesystem::path file = world.engine().config().dataFolder / "settings.json";
    // An input that stored nothing may have no file, which is not an error.
    if (!std::filesystem::exists(file)) return;
    std::string text;
    {
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The last argument turns exceptions off, so malformed text gives a discarded value that can
    // be tested.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    Require(!doc.is_discarded() && doc.is_object(), "the settings file is one JSON object");
    if (doc.is_discarded() || !doc.is_object()) return;
    for (const auto& [key, entry] : doc.items()) {
        Require(engine::IsValidUtf8(key), "a setting's key is UTF-8");
        // The order of the tests matters: entry["t"] on a const object needs the key to exist, so
        // contains comes first.
        const bool typed = entry.is_object() && entry.contains("t") && entry["t"].is_string() &&
                           entry.contains("v");
        Require(typed, "a setting has its type and value");
        if (!typed) continue;
        const std::string tag = entry["t"].get<std::string>();
        const nlohmann::json& v = entry["v"];
        // "f" accepts whole numbers but "i" accepts no fractions: {"t":"f","v":2} passes and
        // {"t":"i","v":1.5} fails.
        Require((tag == "i" && v.is_number_integer()) || (tag == "f" && v.is_number()) ||
                    (tag == "s" && v.is_string()),
                "a setting's value is of its type");
    }
    // What was written reads back at the next start.
    const engine::PrefsStore prefs = world.StoreAfterRestart();
    for (const auto& [key, entry] : doc.items()) {
        if (!entry.is_object() || !entry.contains("t") || !entry["t"].is_string()) continue;
        const std::string tag = entry["t"].get<std::string>();
        Require(prefs.HasKey(key), "a stored setting is there after a restart");
        if (tag == "s" && entry["v"].is_string())
            Require(prefs.GetString(key) == entry["v"].get<std::string>(), "a text setting reads back");
        // The fallback -7 shows up as a mismatch if the key is missing, unless -7 is the stored
        // value.
        if (tag == "i" && entry["v"].is_number_integer())
            Require(prefs.GetInt(key, -7) == entry["v"].get<int>(), "a whole-number setting reads back");
        // The two fallbacks differ on purpose: if both stores lacked the key, -7 and -8 would not
        // match, where equal fallbacks would hide the loss.
        if (tag == "f" && entry["v"].is_number())
            Require(prefs.GetFloat(key, -7.f) == world.engine().prefs().GetFloat(key, -8.f),
                    "a float setting reads back");
    }
}

}  // namespace fuzz
