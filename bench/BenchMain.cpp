// Runs the benchmarks, then prints each figure with the figure it is held
// against (medians when repeated, CPU time: the machine is shared, and a
// wall-clock figure there says more about the neighbours than the code). --figures=FILE also writes them as
// tab-separated lines: key, value, unit, ratio.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// One benchmark's kept result: CPU time per iteration, in microseconds whatever unit the benchmark
// reports in, and its user counters by name.
struct Measured {
    double microseconds = 0;
    std::map<std::string, double> counters;
};

// Keeps the medians (or the single runs) while the console shows everything.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A failed run leaves no entry, so main later prints no row for it.
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            // With repetitions the individual runs report repetitions above 1 and are dropped, as
            // are the mean and the deviation; only the median passes. Without repetitions the one
            // run passes.
            if (!median && !single) continue;
            Measured m;
            // The adjusted time is in the run's own unit, and the multiplier is that unit's count
            // per second. For 2.5 ms: 2.5 / 1e3 * 1e6 = 2500 us.
            m.microseconds =
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
            for (const auto& [name, counter] : run.counters) m.counters[name] = counter.value;
            // The run name carries no aggregate suffix, so a median is stored under the same key
            // as a single run would be, which is the name the table below looks up.
            measured[run.run_name.str()] = m;
        }
    }
    std::map<std::string, Measured> measured;
};

// One row of the report: the key goes to the figures file, the label to the console, and the two
// benchmark names are looked up among the measured results.
struct Figure {
    const char* key;
    const char* label;
    const char* measured;
    const char* against;  // empty: no ratio
    const char* ratioLabel;
    bool inverse = false;  // against / measured
};

// The names must match the registered ones exactly, argument included. The library also appends
// "/iterations:N" where a benchmark fixes its iterations, as in the held300 row. A measured name
// that matches nothing drops its row without a message.
constexpr Figure kFigures[] = {
    {"frame300", "frame, 300 idle components", "BM_EngineFrame/300", "BM_BareLoop/300",
     "x bare loop"},
    {"frame3000", "frame, 3000 idle components", "BM_EngineFrame/3000", "BM_BareLoop/3000",
     "x bare loop"},
    {"gui300", "frame with the GUI module, 300", "BM_EngineFrameGui/300", "BM_BareLoop/300",
     "x bare loop"},
    {"gui3000", "frame with the GUI module, 3000", "BM_EngineFrameGui/3000", "BM_BareLoop/3000",
     "x bare loop"},
    {"query2000", "query, 2000 records", "BM_Query/2000", "BM_QueryScan/2000",
     "x faster than the scan", true},
    {"query200", "query, 200 records", "BM_Query/200", "BM_QueryScan/200",
     "x faster than the scan", true},
    {"pass2000", "statement pass (13 queries), 2000", "BM_StatementPass/2000", "", ""},
    {"load2000", "talk file load, 2000 scenes", "BM_LoadTalkFile/2000", "BM_PugixmlParse/2000",
     "x pugixml parse"},
    {"walk2000", "its walk alone, no records kept", "BM_TalkFileWalk/2000",
     "BM_PugixmlParse/2000", "x pugixml parse"},
    {"held300", "frame with a held request, 300", "BM_FrameWithHeldRequest/300/iterations:2000",
     "BM_EngineFrame/300", "x idle frame"},
};

// Switches to milliseconds from 1000 us on: 999 gives "999.00 us" and 1500 gives "1.50 ms".
std::string Format(double us) {
    char text[32];
    if (us >= 1000) {
        std::snprintf(text, sizeof text, "%.2f ms", us / 1000);
    } else {
        std::snprintf(text, sizeof text, "%.2f us", us);
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> figuresFile;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        // Taken out here because the library does not know this option and would report it as
        // unrecognized.
        if (std::strncmp(argv[i], "--figures=", 10) == 0) {
            figuresFile = argv[i] + 10;
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(args.size());
    // Initialize removes the flags it understands and lowers count; whatever is left beyond the
    // program name ends the run with 1.
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::ofstream out;
    if (figuresFile) out.open(*figuresFile);
    std::printf("\n%-36s %12s %12s  %s\n", "figure", "median", "against", "ratio");
    for (const Figure& f : kFigures) {
        auto m = reporter.measured.find(f.measured);
        if (m == reporter.measured.end()) continue;
        const double value = m->second.microseconds;
        // An empty name and a comparison benchmark that did not run (filtered out, say) both end
        // as "not found", and the figure is then printed without a ratio.
        auto a = *f.against ? reporter.measured.find(f.against) : reporter.measured.end();
        if (a == reporter.measured.end()) {
            std::printf("%-36s %12s\n", f.label, Format(value).c_str());
            if (out) out << f.key << '\t' << value << "\tus\t\n";
            continue;
        }
        const double base = a->second.microseconds;
        // Costs read as measured over base. Inverse rows read as a speed-up: a 50 us scan against
        // a 0.5 us query gives 100.
        const double ratio = f.inverse ? base / value : value / base;
        std::printf("%-36s %12s %12s  %.1f %s\n", f.label, Format(value).c_str(),
                    Format(base).c_str(), ratio, f.ratioLabel);
        if (out) out << f.key << '\t' << value << "\tus\t" << ratio << '\n';
    }
    // The runner is a separate process, so its work is not in the benchmark's own CPU time; its
    // figures come from the counters instead.
    if (auto r = reporter.measured.find("BM_RunnerFrames/600/iterations:1");
        r != reporter.measured.end()) {
        const double fps = r->second.counters["fps"];
        const double peak = r->second.counters["peak_MiB"];
        std::printf("%-36s %8.0f fps %8.1f MiB peak\n", "runner, 600 frames in lock-step", fps,
                    peak);
        if (out) out << "runnerFps\t" << fps << "\tfps\t\nrunnerPeak\t" << peak << "\tMiB\t\n";
    }
    if (auto h = reporter.measured.find("BM_FrameWithHeldRequest/300/iterations:2000");
        h != reporter.measured.end()) {
        // A zero means that the reply arrived before the last frame, so the held300 figure above
        // then covers frames without a pending request.
        std::printf("%-36s %s\n", "request held through the frames",
                    h->second.counters["held"] > 0 ? "yes" : "no: it ended early");
    }
    return 0;
}
