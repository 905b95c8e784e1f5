#pragma once
// An engine for one benchmark, on a data folder of its own that goes with it.

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"

namespace bench {

class BenchEngine {
public:
    explicit BenchEngine(engine::EngineConfig config = {});
    ~BenchEngine();
    BenchEngine(const BenchEngine&) = delete;
    BenchEngine& operator=(const BenchEngine&) = delete;

    engine::Engine& engine() { return *m_engine; }
    const std::filesystem::path& folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
    std::unique_ptr<engine::Engine> m_engine;
};

// A new empty folder under the system's temporary folder.
std::filesystem::path NewTempFolder(const char* stem);

}  // namespace bench
