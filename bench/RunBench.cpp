// Frames while a request is held open by the server for 5 s (a paced frame
// must not wait for it), and the headless runner's frames per second and
// peak memory.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>

#include "bench/BenchEngine.h"
#include "bench/IdleComponents.h"
#include "engine/core/Engine.h"
#include "engine/net/Http.h"
#include "support/LoopbackServer.h"

// POSIX leaves this declaration to the program; it is passed on so that the runner inherits the
// environment.
extern char** environ;

namespace {

// Built at the first call and kept until the process ends, so it outlasts the engine of each
// benchmark that sends it a request.
testing_support::LoopbackServer& HoldingServer() {
    static testing_support::LoopbackServer server;
    return server;
}

// The reply is registered before the request is sent, and the request is sent after the warm-up
// frames, so the timed frames start with it pending. The counter then records whether it was still
// pending at the end.
void BM_FrameWithHeldRequest(benchmark::State& state) {
    auto& server = HoldingServer();
    server.Reply("GET", "/held", {.status = 200, .body = "late", .delay = std::chrono::seconds(5)});
    bench::BenchEngine fixture;
    for (int i = 0; i < state.range(0); ++i) {
        fixture.engine().CreateObject("Idle")->AddComponent<bench::IdleComponent>();
    }
    fixture.engine().Run(3);
    const auto request = engine::Http::Get(server.Url("/held"));
    for (auto _ : state) fixture.engine().Step();
    state.counters["held"] = request->isDone() ? 0 : 1;
}

// The runner on its start-up scene, frames back to back in lock-step.
void BM_RunnerFrames(benchmark::State& state) {
    const long frames = state.range(0);
    const auto data = bench::NewTempFolder("runner-bench");
    const std::string framesArg = std::to_string(frames);
    const std::string dataArg = data.string();
    // BENCH_RUNNER picks another build's runner, to compare builds.
    const char* runner = std::getenv("BENCH_RUNNER") ? std::getenv("BENCH_RUNNER") : RUNNER_PATH;
    double seconds = 0;
    long peakKb = 0;
    // One iteration is one whole runner process, so its start-up and shutdown count towards the
    // frame rate as well.
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptors 1 and 2 go to /dev/null, so the runner's log does not mix with the benchmark
        // report.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        // The array holds pointers into framesArg and dataArg, which is why those are named
        // strings. The fixed start time gives each run the same calendar.
        char* argv[] = {const_cast<char*>(runner),     const_cast<char*>("--fast"),
                        const_cast<char*>("--frames"),      const_cast<char*>(framesArg.c_str()),
                        const_cast<char*>("--data"),        const_cast<char*>(dataArg.c_str()),
                        const_cast<char*>("--start-time"),  const_cast<char*>("2026-03-02T09:00:00"),
                        nullptr};
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        // posix_spawn returns the error number itself instead of setting errno.
        if (posix_spawn(&pid, runner, &actions, nullptr, argv, environ) != 0) {
            state.SkipWithError("the runner could not be started");
            break;
        }
        int status = 0;
        rusage usage{};
        // Waits for this child and reads its own usage, so the peak does not include other
        // children.
        wait4(pid, &status, 0, &usage);
        posix_spawn_file_actions_destroy(&actions);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        peakKb = std::max(peakKb, usage.ru_maxrss);
        // The exit code is meaningful only after a normal exit; an end by signal counts as a
        // failure too.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the runner failed");
            break;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    // Wall-clock rate: 600 frames in 1.5 s give 400. The guard skips the division when no run was
    // timed.
    if (seconds > 0) state.counters["fps"] = double(frames) * double(state.iterations()) / seconds;
    // Linux gives the peak in KiB, so 204800 becomes 200 MiB.
    state.counters["peak_MiB"] = double(peakKb) / 1024.0;
}

}  // namespace

// Few enough frames that the reply cannot come within the run.
BENCHMARK(BM_FrameWithHeldRequest)->Arg(300)->Iterations(2000)->Unit(benchmark::kMicrosecond);
// The fixed single iteration becomes part of the name, "BM_RunnerFrames/600/iterations:1", under
// which the report looks it up.
BENCHMARK(BM_RunnerFrames)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond);
