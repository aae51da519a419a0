// Frame costs of the engine core: waiting routines, resuming routines, update dispatch.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

using namespace engine;

namespace {

struct Sleeper : Component {
  Routine sleep() { co_await WaitForSeconds{1e9f}; }
  Routine everyFrame() {
    for (;;) co_await WaitForNextFrame{};
  }
};

struct Counter : Component {
  int ticks = 0;
  void onUpdate() override { ++ticks; }
};

// Reports allocations per frame and fails the run if the steady state allocates at all.
void checkNoAllocations(benchmark::State& state, std::uint64_t before) {
  auto perFrame = static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = perFrame;
  if (perFrame > 0) state.SkipWithError("the frame allocated");
}

void WaitingRoutinesFrame(benchmark::State& state) {
  setLogToStderr(false);
  Engine engine;
  Sleeper* host = nullptr;
  engine.scenes().loadBuilt("Bench", [&](Scene& s) { host = &s.createObject("Host").addComponent<Sleeper>(); });
  for (long i = 0; i < state.range(0); ++i) host->startRoutine(host->sleep());
  engine.step(1.0 / 60);  // moves the new waits into the queue
  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) engine.step(1.0 / 60);
  checkNoAllocations(state, before);
  state.counters["waiting"] = static_cast<double>(engine.routines().runningCount());
}
BENCHMARK(WaitingRoutinesFrame)->Arg(1000)->Arg(100000);

void ResumeDueRoutine(benchmark::State& state) {
  setLogToStderr(false);
  Engine engine;
  Sleeper* host = nullptr;
  engine.scenes().loadBuilt("Bench", [&](Scene& s) { host = &s.createObject("Host").addComponent<Sleeper>(); });
  for (long i = 0; i < state.range(0); ++i) host->startRoutine(host->everyFrame());
  engine.step(1.0 / 60);
  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) engine.step(1.0 / 60);
  checkNoAllocations(state, before);
  state.SetItemsProcessed(state.iterations() * state.range(0));  // items/s: resumes per second
}
BENCHMARK(ResumeDueRoutine)->Arg(100000);

void UpdateDispatch(benchmark::State& state) {
  setLogToStderr(false);
  Engine engine;
  engine.scenes().loadBuilt("Bench", [&](Scene& s) {
    for (long i = 0; i < state.range(0); ++i) s.createObject("C").addComponent<Counter>();
  });
  engine.step(1.0 / 60);
  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) engine.step(1.0 / 60);
  checkNoAllocations(state, before);
  state.SetItemsProcessed(state.iterations() * state.range(0));  // items/s: updates per second
}
BENCHMARK(UpdateDispatch)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
