#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "ui/foundation/Scheduler.h"

namespace {

using DeziDUzadu::Scheduler;

// One engine frame while many tasks wait: timed tasks sit in the engine's wake-time heap, so the
// frame should cost the same whatever their number.
void BM_FrameWithPendingTasks(benchmark::State& state) {
  engine::Engine engine;
  engine.scenes().loadBuilt("Bench", [](engine::Scene&) {});
  int runs = 0;
  // Half of them timed tasks, half watches, all far from due.
  for (int i = 0; i < state.range(0); ++i) {
    const float interval = 1.0e6f + static_cast<float>(i);
    if (i % 2) Scheduler::createTask([&runs] { ++runs; }, interval, 1);
    else Scheduler::createWatchTask([] { return false; }, [] {}, interval, true);
  }
  engine.step(1.0 / 60.0);

  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::allocationCount();
    engine.step(1.0 / 60.0);
    allocations += bench::allocationCount() - before;
  }
  state.counters["pending"] = static_cast<double>(engine.routines().runningCount());
  state.counters["allocationsPerFrame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  benchmark::DoNotOptimize(runs);
}
BENCHMARK(BM_FrameWithPendingTasks)->Arg(0)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
