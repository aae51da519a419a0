// Cost of the general tweening library per frame: many running tweens, the frame in which many
// end, and the game's pattern of a new tween on one object every frame.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/tweening/TweenRunner.h"
#include "platform/tweening/Tweens.h"

using namespace engine;

namespace {

struct Grower : Component {
  void onUpdate() override { Tweens::scale(object(), 1.7f, 1); }
};

void checkNoAllocations(benchmark::State& state, std::uint64_t before) {
  auto perFrame = static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = perFrame;
  if (perFrame > 0) state.SkipWithError("the frame allocated");
}

// Long tweens on many objects: the cost of stepping each one.
void RunningTweens(benchmark::State& state) {
  setLogToStderr(false);
  Engine engine;
  TweenRunner& runner = installTweening(engine);
  std::vector<SceneObject*> objects;
  engine.scenes().loadBuilt("Bench", [&](Scene& s) {
    for (long i = 0; i < state.range(0); ++i) objects.push_back(&s.createObject("Piece"));
  });
  for (SceneObject* o : objects) Tweens::moveLocal(*o, {1000, 500, 0}, 1e6f);
  engine.step(1.0 / 60);
  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) runner.advance(1.0f / 60);
  checkNoAllocations(state, before);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RunningTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A scene with one object whose component float tweens target, as an effect's particles would.
struct FloatTargets {
  struct Target : Component {};
  Engine engine;
  TweenRunner& runner = installTweening(engine);
  Target* target = nullptr;
  std::vector<float> values;
  explicit FloatTargets(long count) : values(static_cast<std::size_t>(count)) {
    setLogToStderr(false);
    engine.scenes().loadBuilt("Bench", [&](Scene& s) { target = &s.createObject("Target").addComponent<Target>(); });
  }
  void start(float seconds) {
    for (float& value : values)
      Tweens::value(target, [out = &value](float v) { *out = v; }, 0, 1, seconds).setEase(Ease::InQuad);
  }
};

// Float tweens far from their end: the step alone, without the rest of the frame.
void RunningFloatTweens(benchmark::State& state) {
  FloatTargets scene(state.range(0));
  scene.start(1e6f);
  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) scene.runner.advance(1.0f / 60);
  checkNoAllocations(state, before);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RunningFloatTweens)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The frame in which all the float tweens end, with the sweep of their records.
void EndingFloatTweens(benchmark::State& state) {
  FloatTargets scene(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    scene.start(1.0f / 60);
    state.ResumeTiming();
    scene.runner.advance(1.0f / 60);
  }
  if (scene.runner.runningCount() != 0) state.SkipWithError("the tweens did not end");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EndingFloatTweens)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A new one-second scale tween every frame on one object: about sixty run at any time.
void TweenEveryFrame(benchmark::State& state) {
  setLogToStderr(false);
  Engine engine;
  installTweening(engine);
  engine.scenes().loadBuilt("Bench", [&](Scene& s) { s.createObject("Craft").addComponent<Grower>(); });
  for (int i = 0; i < 120; ++i) engine.step(1.0 / 60);
  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) engine.step(1.0 / 60);
  checkNoAllocations(state, before);
}
BENCHMARK(TweenEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
