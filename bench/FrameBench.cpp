// The frame's fixed cost: the engine stepping idle components against a bare
// loop making the same virtual calls (the per-frame steps, the fixed steps
// the frame time gives and the two interface passes of a frame without
// input).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/IdleComponents.h"
#include "engine/core/Engine.h"
#include "engine/gui/GuiModule.h"

namespace {

// The objects go to the current engine, so the caller must have built its fixture first.
void AddIdleObjects(int count) {
    for (int i = 0; i < count; ++i) {
        engine::Engine::Current().CreateObject("Idle")->AddComponent<bench::IdleComponent>();
    }
}

// Shared body of both engine benchmarks. Everything before the loop is setup and is not timed; the
// items processed are components times frames, so the rate reads as components per second.
void EngineFrame(benchmark::State& state, bool withGui) {
    bench::BenchEngine fixture;
    if (withGui) fixture.engine().GetModule<engine::GuiModule>();
    AddIdleObjects(static_cast<int>(state.range(0)));
    fixture.engine().Run(3);  // past the starts
    for (auto _ : state) fixture.engine().Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_EngineFrame(benchmark::State& state) { EngineFrame(state, false); }
void BM_EngineFrameGui(benchmark::State& state) { EngineFrame(state, true); }

// Calls go through Steps pointers because IdleComponent's overrides are protected, while Steps
// makes the same names public. The owned list only keeps the components alive.
void BM_BareLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<bench::Steps>> owned;
    std::vector<bench::Steps*> components;
    for (int i = 0; i < state.range(0); ++i) {
        owned.push_back(std::make_unique<bench::IdleComponent>());
        components.push_back(owned.back().get());
    }
    const engine::EngineConfig config;
    double accumulator = 0;
    for (auto _ : state) {
        accumulator += config.frameTime;
        // Time left over carries into the next frame. With a frame of 1/30 s and a fixed step of
        // 0.02 s, for instance, three frames make 1, 2 and 2 steps. The small tolerance keeps
        // rounding from pushing a step that is just due into the next frame.
        while (accumulator + 1e-7 >= config.fixedDeltaTime) {
            accumulator -= config.fixedDeltaTime;
            for (bench::Steps* c : components) c->FixedUpdate();
        }
        for (bench::Steps* c : components) c->Update();
        for (bench::Steps* c : components) c->LateUpdate();
        for (int pass = 0; pass < 2; ++pass) {
            for (bench::Steps* c : components) c->OnGUI();
        }
        // Makes the compiler treat memory as changed, so it cannot merge work across iterations.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

// Both sizes are also registered for the bare loop, since each frame figure is divided by the loop
// of its own size.
BENCHMARK(BM_EngineFrame)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareLoop)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrameGui)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
