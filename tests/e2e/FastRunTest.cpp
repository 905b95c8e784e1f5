// The headless runner in lock-step: a fast run gives the same log every
// time, however busy the machine is, and ends where a paced run would.

#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

struct RunnerRun {
    int status = -1;
    std::string log;
};

// One run in a fresh data folder, its log as printed.
RunnerRun FastRun(const std::filesystem::path& data) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    const std::string command = std::string(HEADLESS_RUNNER) +
                                " --fast --frames 600 --start-time 2026-03-02T10:00:00 --data '" +
                                data.string() + "' 2>&1";
    RunnerRun run;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe.get())) run.log += buffer.data();
    run.status = pclose(pipe.release());
    return run;
}

TEST(FastRunTest, TenFastRunsGiveTheSameLog) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("fast-run-" + std::to_string(getpid()));
    const RunnerRun first = FastRun(data);
    ASSERT_EQ(first.status, 0) << first.log;
    EXPECT_THAT(first.log, testing::HasSubstr("stopped after 600 frames in scene 'GuideScene'"));
    EXPECT_THAT(first.log, testing::Not(testing::HasSubstr("_Error>")));
    for (int i = 1; i < 10; ++i) {
        SCOPED_TRACE(i);
        const RunnerRun again = FastRun(data);
        EXPECT_EQ(again.status, 0);
        EXPECT_EQ(again.log, first.log);
    }
    std::filesystem::remove_all(data);
}

}  // namespace
