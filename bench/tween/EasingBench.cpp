#include <benchmark/benchmark.h>

#include <array>

#include "bench/support/AllocationCounter.h"
#include "tween/Easing.h"

namespace {

// One curve, resolved once as a tween does, called through the pointer with t sweeping past both ends.
void BM_Easing(benchmark::State& state) {
  DeziDUzadu::EasingFunction curve = DeziDUzadu::Easing::Function(static_cast<DeziDUzadu::EasingTypes>(state.range(0)));
  std::array<float, 256> times;
  for (std::size_t i = 0; i < times.size(); ++i) times[i] = -0.1f + 1.2f * static_cast<float>(i) / (times.size() - 1);

  std::size_t i = 0;
  auto allocationsBefore = bench::allocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(curve(2, 7, times[i++ & 255]));
  }
  state.counters["allocations"] = static_cast<double>(bench::allocationCount() - allocationsBefore);
}
BENCHMARK(BM_Easing)->DenseRange(0, 30)->ArgName("type");

}  // namespace
