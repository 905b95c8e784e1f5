#pragma once
// The world a reader runs in under the fuzzer. Starting an engine for every
// input would hold a fuzzer to a few inputs a second, so one engine lives for
// the whole process, and each input begins by putting it back to the state a
// fresh one has: no scene objects or step sequences, the clock at zero and
// the random source at its seed, the statics at their defaults, an empty data
// folder and settings store, the log kept off the console. The same input
// therefore always runs the same way, whatever ran before it.
//
// The web-service client's world adds, made afresh for every input, the
// client in the world the online tests give it (tests/support/ClientWorld.h):
// a scripted transport in place of the network, a reachable network, a wall
// clock that stands still.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/StepSequence.h"
#include "tests/support/ClientWorld.h"

namespace fuzz {

class EngineWorld {
public:
    // The process's world, put back to its starting state.
    static EngineWorld& Fresh();

    engine::Engine& engine() { return *m_engine; }
    // The settings store as the next start of the game reads it from the file.
    engine::PrefsStore StoreAfterRestart() const;

protected:
    EngineWorld();
    void Reset();

private:
    std::unique_ptr<engine::Engine> m_engine;
};

class OnlineWorld : public EngineWorld {
public:
    static constexpr const char* kService = testing_support::kClientService;
    static constexpr const char* kToken = testing_support::kClientToken;

    // The process's world with a client that has logged in, put back to its
    // starting state.
    static OnlineWorld& Fresh();

    engine::ScriptedTransport& script() { return *m_script; }
    CapturedDataInput& client() { return *m_client; }
    // Runs the client's sequence until it ends; false when it did not within the frames.
    bool RunToEnd(engine::StepSequence sequence, int maxFrames = 3000);
    // Runs until no step sequence and no request is under way; false when
    // that did not come within the frames.
    bool RunUntilIdle(int maxFrames = 3000);
    // An address of the per-user service: the path, then the token.
    static std::string Address(std::string_view path);

protected:
    OnlineWorld() = default;

private:
    void Reset();

    std::shared_ptr<engine::ScriptedTransport> m_script;
    CapturedDataInput* m_client = nullptr;
};

// A file of the given name in a scratch folder of this process; absent.
std::filesystem::path ScratchFile(std::string_view name);

// What every reader promises of the settings it stores: the settings file,
// once a frame has saved it, is one JSON object of well-typed entries whose
// text is all UTF-8, and the next start of the game reads each entry back.
void RequireSettingsFileIsSound(EngineWorld& world);

}  // namespace fuzz
