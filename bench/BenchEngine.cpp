/*
 * Gives each benchmark a freshly reset engine on a temporary folder of its own. Folder names join
 * the process id with a counter, so neither parallel processes nor repeated calls share one.
 */
#include "bench/BenchEngine.h"

#include <atomic>
#include <string>
#include <unistd.h>

#include "engine/core/Statics.h"

namespace bench {

std::filesystem::path NewTempFolder(const char* stem) {
    static std::atomic<int> next{0};
    auto folder = std::filesystem::temp_directory_path() /
                  (std::string(stem) + "-" + std::to_string(::getpid()) + "-" +
                   std::to_string(next++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

BenchEngine::BenchEngine(engine::EngineConfig config) : m_folder(NewTempFolder("engine-bench")) {
    engine::Statics::ResetAll();
    config.dataFolder = m_folder;
    m_engine = std::make_unique<engine::Engine>(config);
}

BenchEngine::~BenchEngine() {
    // The engine goes while its folder still exists; the error code keeps a failed removal from
    // throwing here.
    m_engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_folder, ec);
}

}  // namespace bench
