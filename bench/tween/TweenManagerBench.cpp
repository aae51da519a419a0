#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "tween/TweenManager.h"

namespace {

using DeziDUzadu::EasingFunction;
using DeziDUzadu::EasingTypes;
using DeziDUzadu::Tween;
using DeziDUzadu::TweenManager;

constexpr double kFrame = 1.0 / 60.0;
constexpr EasingTypes kEasing = EasingTypes::QuadraticInOut;

// Long enough that no tween ends while the benchmark runs, spread so that the values differ.
float lengthOf(int i) { return 1.0e6f + static_cast<float>(i % 100); }

int countOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// Runs `frame` once per iteration and reports the time per tween and the allocations made by the
// frames themselves (the harness's own are left out).
template <class Frame>
void measureFrames(benchmark::State& state, Frame&& frame) {
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::allocationCount();
    frame();
    allocations += bench::allocationCount() - before;
  }
  const auto steps = static_cast<double>(state.iterations()) * countOf(state);
  state.counters["perTween"] = benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocationsPerFrame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// Engine frames with float tweens running on the manager: each one steps at the end of the frame
// and writes its value through its setter.
void BM_RunningFloatTweens(benchmark::State& state) {
  engine::Engine engine;
  engine.scenes().loadBuilt("Bench", [](engine::Scene&) {});
  std::vector<float> values(countOf(state));
  TweenManager& manager = TweenManager::instance();
  for (int i = 0; i < countOf(state); ++i) {
    float* value = &values[i];
    manager.playTween(std::make_shared<Tween>([value](float v) { *value = v; }, 0.0f, static_cast<float>(i),
                                              lengthOf(i), kEasing));
  }
  engine.step(kFrame);  // the queues reach their working size

  measureFrames(state, [&] {
    engine.step(kFrame);
    benchmark::DoNotOptimize(values.data());
  });
}
BENCHMARK(BM_RunningFloatTweens)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The same work without the engine: advance the time, ease, write. The yardstick for the above.
void BM_PlainEasingLoop(benchmark::State& state) {
  struct Record {
    float from, to, resttime, originaltime, progress;
    float* value;
  };
  std::vector<float> values(countOf(state));
  std::vector<Record> records;
  records.reserve(values.size());
  for (int i = 0; i < countOf(state); ++i)
    records.push_back({0.0f, static_cast<float>(i), lengthOf(i), lengthOf(i), 0.0f, &values[i]});
  const EasingFunction ease = DeziDUzadu::Easing::Function(kEasing);
  const auto frameTime = static_cast<float>(kFrame);

  measureFrames(state, [&] {
    for (Record& r : records) {
      r.resttime -= frameTime;
      r.progress = 1 - r.resttime / r.originaltime;
      *r.value = ease(r.from, r.to, r.progress);
    }
    benchmark::DoNotOptimize(values.data());
  });
}
BENCHMARK(BM_PlainEasingLoop)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The engine's share of the first benchmark: one routine per tween that only writes and waits for
// the end of the frame.
struct Spinner : engine::Component {
  engine::Routine spin(float* value) {
    for (;;) {
      *value += 1;
      co_await engine::WaitForEndOfFrame{};
    }
  }
};

void BM_BareEndOfFrameRoutines(benchmark::State& state) {
  engine::Engine engine;
  Spinner* spinner = nullptr;
  engine.scenes().loadBuilt("Bench",
                            [&](engine::Scene& s) { spinner = &s.createObject("Spinner").addComponent<Spinner>(); });
  std::vector<float> values(countOf(state));
  for (float& value : values) spinner->startRoutine(spinner->spin(&value));
  engine.step(kFrame);

  measureFrames(state, [&] { engine.step(kFrame); });
}
BENCHMARK(BM_BareEndOfFrameRoutines)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
