#pragma once
// The world a reader runs in under the fuzzer, made afresh for every input:
// an engine on an empty data folder of this process with the statics back at
// their defaults, the log kept off the console, and, for the web-service
// client, a scripted transport in place of the network, a reachable network,
// a wall clock that stands still and the client on
// "CapturedDataInputHolder".

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/StepSequence.h"

namespace engine {
class ScriptedTransport;
}
class CapturedDataInput;

namespace fuzz {

// This process's data folder, emptied.
std::filesystem::path FreshDataFolder();

class EngineWorld {
public:
    EngineWorld();
    ~EngineWorld();
    EngineWorld(const EngineWorld&) = delete;
    EngineWorld& operator=(const EngineWorld&) = delete;

    engine::Engine& engine() { return *m_engine; }
    // Ends the engine (its settings saved) and starts a new one on the same
    // data folder, as a restart of the game does.
    void Restart();

private:
    std::unique_ptr<engine::Engine> m_engine;
};

class OnlineWorld : public EngineWorld {
public:
    static constexpr const char* kService = "https://user.test/svc/";
    static constexpr const char* kToken = "TOKEN1";

    OnlineWorld();

    engine::ScriptedTransport& script() { return *m_script; }
    CapturedDataInput& client() { return *m_client; }
    // Runs the client's sequence until it ends; false when it did not within the frames.
    bool RunToEnd(engine::StepSequence sequence, int maxFrames = 3000);
    // An address of the per-user service: the path, then the token.
    static std::string Address(std::string_view path);

private:
    std::shared_ptr<engine::ScriptedTransport> m_script;
    CapturedDataInput* m_client = nullptr;
};

// What every reader promises of the settings it stores: the settings file,
// once a frame has saved it, is one JSON object of well-typed entries whose
// text is all UTF-8, and a restarted engine reads each entry back.
void RequireSettingsFileIsSound(EngineWorld& world);

}  // namespace fuzz
