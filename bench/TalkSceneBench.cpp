// Talk-scene files: a query by scene name against the plain scan of every
// record, and reading a file against pugixml's bare parse of the same bytes.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "bench/BenchEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/conversation/LoadTalkSceneXMLData.h"
#include "game/conversation/TalkSceneFile.h"
#include "support/TalkSceneScan.h"

namespace {

// A file of statement scenes shaped like the game's own, "Scene<i>" each.
std::string TalkFile(int scenes) {
    // The scenes are named "Scene<i>" while the next and previous links say "TextScene<i>", so the
    // links never repeat a queried name; the first scene's previous link is "TextScene-1". The
    // doubled backslash puts a literal backslash and n in the file, not a line break.
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<BenchLevel>\n";
    for (int i = 0; i < scenes; ++i) {
        const std::string n = std::to_string(i);
        text += "  <scene>\n    <sceneName>Scene" + n +
                "</sceneName>\n    <PersonName>Guide</PersonName>\n"
                "    <QuestionType>Statement</QuestionType>\n"
                "    <object name=\"VoiceText\">Take a slow breath. Notice one thing you can see "
                "and one thing you can hear.\\nThat is a good start.</object>\n"
                "    <object name=\"NonVoiceText\"></object>\n"
                "    <object name=\"VoiceStartTime\">0</object>\n"
                "    <object name=\"VoiceEndTime\">4.5</object>\n"
                "    <object name=\"NextSceneName\">TextScene" + std::to_string(i + 1) +
                "</object>\n"
                "    <object name=\"PreviousSceneName\">TextScene" + std::to_string(i - 1) +
                "</object>\n"
                "    <object name=\"NextbuttonExist\">yes</object>\n"
                "    <object name=\"PreviousbuttonExist\">yes</object>\n"
                "    <object name=\"ObjectAnimation\">talk</object>\n"
                "    <object name=\"AudioName\">bench_voice_" + n + "</object>\n"
                "    <object name=\"CameraID\">1</object>\n"
                "    <object name=\"InteractObjectsHeadTo\"></object>\n"
                "    <object name=\"OtherObjAnimation\">Hope_nod</object>\n"
                "  </scene>\n";
    }
    return text + "</BenchLevel>\n";
}

// Member order matters: the fixture is built first, because the initializer of data creates its
// object in the current engine. Reader never frees data, and the pointer must not be used once the
// fixture is gone.
struct Reader {
    bench::BenchEngine fixture;
    LoadTalkSceneXMLData* data =
        engine::Engine::Current().CreateObject("GUI")->AddComponent<LoadTalkSceneXMLData>();
};

// Loads the file once outside the timing, then asks for the middle scene, "Scene1000" of 2000,
// again and again. DoNotOptimize keeps the unused answer from being optimised away.
void BM_Query(benchmark::State& state) {
    Reader reader;
    const int scenes = static_cast<int>(state.range(0));
    reader.data->GeneralReadFromXML(TalkFile(scenes));
    const std::string scene = "Scene" + std::to_string(scenes / 2);
    for (auto _ : state) benchmark::DoNotOptimize(reader.data->GetQuestionType(scene));
}

// Uses the same file, scene and field as BM_Query, so the ratio of the two compares only the ways
// of finding the record. The scan reads the loaded records directly instead of going through the
// reader's query.
void BM_QueryScan(benchmark::State& state) {
    Reader reader;
    const int scenes = static_cast<int>(state.range(0));
    reader.data->GeneralReadFromXML(TalkFile(scenes));
    const std::string scene = "Scene" + std::to_string(scenes / 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            testing_support::ScanLast(reader.data->m_xmlScenes, scene, "QuestionType"));
    }
}

// What a statement scene asks in one interface pass.
void BM_StatementPass(benchmark::State& state) {
    Reader reader;
    const int scenes = static_cast<int>(state.range(0));
    reader.data->GeneralReadFromXML(TalkFile(scenes));
    const std::string scene = "Scene" + std::to_string(scenes / 2);
    LoadTalkSceneXMLData& d = *reader.data;
    // Thirteen queries, as the figure's label says. The question type is asked for twice on
    // purpose; dropping the repeat would change what the figure stands for.
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.GetQuestionType(scene));
        benchmark::DoNotOptimize(d.GetQuestionType(scene));
        benchmark::DoNotOptimize(d.GetCharacterName(scene));
        benchmark::DoNotOptimize(d.LoadVoiceText(scene));
        benchmark::DoNotOptimize(d.LoadNonVoiceText(scene));
        benchmark::DoNotOptimize(d.NextButtonExist(scene));
        benchmark::DoNotOptimize(d.PreviousButtonExist(scene));
        benchmark::DoNotOptimize(d.GetSoundFileName(scene));
        benchmark::DoNotOptimize(d.GetVoiceStartTime(scene));
        benchmark::DoNotOptimize(d.GetVoiceEndTime(scene));
        benchmark::DoNotOptimize(d.GetObjectAnimationName(scene));
        benchmark::DoNotOptimize(d.GetOtherObjAniName(scene));
        benchmark::DoNotOptimize(d.GetCameraID(scene));
    }
}

void BM_LoadTalkFile(benchmark::State& state) {
    Reader reader;
    // As the game holds a file: an optional text.
    const std::optional<std::string> file = TalkFile(static_cast<int>(state.range(0)));
    // Only for the byte count below; the load itself is given the optional.
    const std::string& text = *file;
    for (auto _ : state) {
        reader.data->GeneralReadFromXML(file);
        // The records are cleared with the timer stopped, so each load starts from an empty list
        // and the cost of freeing the previous one is not counted.
        state.PauseTiming();
        reader.data->m_xmlScenes.clear();
        state.ResumeTiming();
    }
    // Adds a bytes-per-second rate, comparable with the walk and the bare parse over the same
    // text.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// The reader's walk over the parsed file with nothing kept: what a load costs
// before any record is built. Each step through the document is a call into
// pugixml, a dozen a field.
void BM_TalkFileWalk(benchmark::State& state) {
    const std::string text = TalkFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Allocated inside the loop, so the buffer's cost is part of the figure; its bytes are
        // left unset, so no time goes into zeroing them.
        const auto buffer = std::make_unique_for_overwrite<char[]>(text.size() + 1);
        std::size_t read = 0;
        std::string fault;
        benchmark::DoNotOptimize(ForEachTalkSceneChildIn(
            text, buffer.get(),
            [&](const TalkSceneChildView& child) {
                // Adding up the lengths gives the walk a result that depends on each child it
                // visits, so the compiler cannot drop the visits.
                read += child.name.size() + child.nameAttribute.size() + child.text.size();
                return true;
            },
            [] {}, fault));
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// The parse alone, with the options the engine's documents use.
void BM_PugixmlParse(benchmark::State& state) {
    // load_buffer parses a copy and leaves the text untouched, so one string serves every
    // iteration. The copy and the document's destruction are inside the timing. Beyond the
    // defaults, the flags keep comments, and whitespace-only text where it is an element's sole
    // content.
    const std::string text = TalkFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(
            text.data(), text.size(),
            pugi::parse_default | pugi::parse_comments | pugi::parse_ws_pcdata_single,
            pugi::encoding_utf8));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

}  // namespace

// The two sizes show how the cost grows with the number of records; the scan needs the same sizes,
// since each query figure is set against the scan of its size.
BENCHMARK(BM_Query)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QueryScan)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatementPass)->Arg(2000)->Unit(benchmark::kMicrosecond);
// The load, the walk and the parse share the size 2000, because the report divides the first two
// by the third.
BENCHMARK(BM_LoadTalkFile)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TalkFileWalk)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PugixmlParse)->Arg(2000)->Unit(benchmark::kMicrosecond);
