// Frame costs of the engine core: waiting routines, resuming routines, update dispatch, and a
// plain loop that makes one indirect call per record, the floor a resume is measured against.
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
  Routine everyEndOfFrame() {
    for (;;) co_await WaitForEndOfFrame{};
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

// 100,000 routines of `body` resumed every frame.
void resumeEveryFrame(benchmark::State& state, Routine (Sleeper::*body)()) {
  setLogToStderr(false);
  Engine engine;
  Sleeper* host = nullptr;
  engine.scenes().loadBuilt("Bench", [&](Scene& s) { host = &s.createObject("Host").addComponent<Sleeper>(); });
  for (long i = 0; i < state.range(0); ++i) host->startRoutine((host->*body)());
  for (int frame = 0; frame < 3; ++frame) engine.step(1.0 / 60);  // until the queues have grown
  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) engine.step(1.0 / 60);
  checkNoAllocations(state, before);
  state.SetItemsProcessed(state.iterations() * state.range(0));  // items/s: resumes per second
}

void ResumeDueRoutine(benchmark::State& state) { resumeEveryFrame(state, &Sleeper::everyFrame); }
BENCHMARK(ResumeDueRoutine)->Arg(100000);

void ResumeEndOfFrameRoutine(benchmark::State& state) { resumeEveryFrame(state, &Sleeper::everyEndOfFrame); }
BENCHMARK(ResumeEndOfFrameRoutine)->Arg(1000)->Arg(100000);

// What a resume cannot beat: one call through a pointer per record, records in a row.
struct Ticker {
  void (*step)(Ticker&);
  int ticks = 0;
};
void tick(Ticker& t) { ++t.ticks; }

void PlainCallLoop(benchmark::State& state) {
  std::vector<Ticker> tickers(static_cast<std::size_t>(state.range(0)), Ticker{&tick});
  benchmark::DoNotOptimize(tickers.data());
  for (auto _ : state) {
    for (Ticker& t : tickers) t.step(t);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PlainCallLoop)->Arg(1000)->Arg(100000);

struct IgnoredStops : TaskListener {
  void taskStopped(std::uint32_t) override {}
};

// Tasks of one owner, all ending in one frame: one endTask call each, or one endTasks batch.
// With `awaited`, a routine waits for each task and resumes as it ends.
void endManyTasks(benchmark::State& state, bool batch, bool awaited) {
  setLogToStderr(false);
  Engine engine;
  Sleeper* host = nullptr;
  engine.scenes().loadBuilt("Bench", [&](Scene& s) { host = &s.createObject("Host").addComponent<Sleeper>(); });
  RoutineRunner& runner = engine.routines();
  IgnoredStops listener;
  auto waiter = [](RoutineHandle task) -> Routine { co_await task; };
  std::vector<RoutineHandle> tasks(static_cast<std::size_t>(state.range(0)));
  auto startAll = [&] {
    for (std::size_t i = 0; i < tasks.size(); ++i) tasks[i] = runner.startTask(host, listener, 0);
    if (awaited)
      for (RoutineHandle task : tasks) runner.start(waiter(task), host);
  };
  auto endAll = [&] {
    if (batch) runner.endTasks(tasks);
    else
      for (RoutineHandle task : tasks) runner.endTask(task);
  };
  startAll();
  endAll();  // until the slots, the free list and the waits have grown
  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    state.PauseTiming();
    startAll();
    state.ResumeTiming();
    endAll();
  }
  checkNoAllocations(state, before);
  if (runner.runningCount() != 0) state.SkipWithError("a task or a waiter was left running");
  state.SetItemsProcessed(state.iterations() * state.range(0));  // items/s: task ends per second
}

void EndTaskLoop(benchmark::State& state) { endManyTasks(state, false, false); }
BENCHMARK(EndTaskLoop)->Arg(100000);

void EndTasksBatch(benchmark::State& state) { endManyTasks(state, true, false); }
BENCHMARK(EndTasksBatch)->Arg(100000);

void EndTasksBatchAwaited(benchmark::State& state) { endManyTasks(state, true, true); }
BENCHMARK(EndTasksBatchAwaited)->Arg(100000);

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
