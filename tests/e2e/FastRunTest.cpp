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

// One run of the runner with these arguments, its log as printed.
RunnerRun RunRunner(const std::string& arguments) {
    const std::string command = std::string(HEADLESS_RUNNER) + " " + arguments + " 2>&1";
    RunnerRun run;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe.get())) run.log += buffer.data();
    run.status = pclose(pipe.release());
    return run;
}

// One run in a fresh data folder.
RunnerRun FastRun(const std::filesystem::path& data, const std::string& more = "--frames 600") {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    return RunRunner("--fast " + more + " --start-time 2026-03-02T10:00:00 --data '" +
                     data.string() + "'");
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

TEST(FastRunTest, TheRunnerIsAReleaseBuildUnlessADevelopmentBuildIsAskedFor) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("build-kind-" + std::to_string(getpid()));
    const RunnerRun release = FastRun(data, "--frames 1");
    ASSERT_EQ(release.status, 0) << release.log;
    EXPECT_THAT(release.log, testing::Not(testing::HasSubstr("development build")));
    const RunnerRun development = FastRun(data, "--frames 1 --development-build");
    ASSERT_EQ(development.status, 0) << development.log;
    EXPECT_THAT(development.log, testing::HasSubstr("<Runner>: a development build"));

    const RunnerRun wrong = RunRunner("--no-such-option");
    EXPECT_NE(wrong.status, 0);
    EXPECT_THAT(wrong.log, testing::HasSubstr("[--development-build]"));
    std::filesystem::remove_all(data);
}

}  // namespace
