// Every input kept in the fuzz corpus (the seeds and every crash input the
// fuzzers have found) run through its harness again, so that a regression
// shows in the ordinary test command without fuzzing.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "fuzz/Harness.h"

namespace fuzz {
// Test names and messages show the harness by its name.
inline void PrintTo(const Harness& harness, std::ostream* os) { *os << harness.name; }
}  // namespace fuzz

namespace {

std::vector<std::filesystem::path> KeptInputs(std::string_view harness) {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path folder = std::filesystem::path(FUZZ_CORPUS_DIR) / harness;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class CorpusReplayTest : public testing::TestWithParam<fuzz::Harness> {
protected:
    void SetUp() override {
        fuzz::SetBrokenHandler([](std::string_view promise) { ADD_FAILURE() << promise; });
    }
    void TearDown() override { fuzz::SetBrokenHandler(nullptr); }
};

TEST_P(CorpusReplayTest, EveryKeptInputKeepsItsReadersPromises) {
    const fuzz::Harness& harness = GetParam();
    const auto files = KeptInputs(harness.name);
    EXPECT_FALSE(files.empty()) << "no kept inputs for " << harness.name;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        harness.run(Contents(file));
    }
}

std::vector<std::string> Lines(const engine::CapturedLog& log) {
    std::vector<std::string> lines;
    for (const auto& entry : log.Entries())
        lines.push_back(std::string(engine::ToString(entry.type)) + " " + entry.message);
    return lines;
}

// The fuzzers reuse one world for every input, put back between inputs: an
// input logs the same lines whatever ran before it.
TEST_P(CorpusReplayTest, EveryKeptInputRunsTheSameWhateverRanBefore) {
    const fuzz::Harness& harness = GetParam();
    const auto files = KeptInputs(harness.name);
    std::vector<std::vector<std::string>> first;
    for (const auto& file : files) {
        engine::CapturedLog log;
        harness.run(Contents(file));
        first.push_back(Lines(log));
    }
    for (std::size_t i = files.size(); i-- > 0;) {
        SCOPED_TRACE(files[i].filename().string());
        engine::CapturedLog log;
        harness.run(Contents(files[i]));
        EXPECT_EQ(Lines(log), first[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Harnesses, CorpusReplayTest, testing::ValuesIn(fuzz::Harnesses().begin(), fuzz::Harnesses().end()),
                         [](const testing::TestParamInfo<fuzz::Harness>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
