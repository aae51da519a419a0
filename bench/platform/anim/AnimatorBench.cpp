// Cost of the animation phase: many animators, each cross-fading between two poses.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "platform/anim/AnimationService.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

using namespace engine;

namespace {

// Two looping states that the bool "big" switches between, each with a half-second fade, which is
// 30 frames at the bench's step. Both states drive localScale.x, but only Small drives
// localScale.y and only Big drives localPosition.y, so a fade meets shared curves as well as
// one-sided ones.
constexpr const char* kPulse = R"({"parameters": [{"name": "big", "type": "bool"}], "states": [
    {"name": "Small", "clip": {"curves": [{"property": "localScale.x", "keys": [[0, 1], [0.5, 0.9], [1, 1]]},
                                         {"property": "localScale.y", "keys": [[0, 1]]}], "loop": true},
     "transitions": [{"to": "Big", "duration": 0.5, "conditions": [{"parameter": "big"}]}]},
    {"name": "Big", "clip": {"curves": [{"property": "localScale.x", "keys": [[0, 1.2]]},
                                       {"property": "localPosition.y", "keys": [[0, 0], [1, 30]]}], "loop": true},
     "transitions": [{"to": "Small", "duration": 0.5, "conditions": [{"parameter": "big", "mode": "false"}]}]}]})";

void AnimatorsCrossFading(benchmark::State& state) {
  setLogToStderr(false);
  Engine engine;
  installAnimation(engine);
  Result<std::shared_ptr<const AnimatorController>> controller = readAnimatorController(kPulse, "pulse");
  if (!controller) return state.SkipWithError(controller.fault().message().c_str());
  std::vector<Animator*> animators;
  engine.scenes().loadBuilt("Bench", [&](Scene& s) {
    for (long i = 0; i < state.range(0); ++i) {
      Animator& a = s.createObject("Dot").addComponent<Animator>();
      a.setController(*controller);
      animators.push_back(&a);
    }
  });
  // Each frame a twentieth of the animators turn round, so about half of them are cross-fading.
  long frame = 0;
  auto step = [&] {
    // Starting at frame % 20 and striding by 20 spreads the flips evenly: frame 3 flips animators
    // 3, 23, 43 and so on. With 1000 animators that is 50 a frame, and each one turns round every
    // 20 frames.
    for (std::size_t i = static_cast<std::size_t>(frame % 20); i < animators.size(); i += 20)
      animators[i]->setBool("big", !animators[i]->getBool("big"));
    ++frame;
    engine.step(1.0 / 60);
  };
  // Forty frames are two full rounds, so every animator has gone to Big and been told to return
  // before the allocation count is read. One-off growth on those first switches stays out of the
  // measurement.
  for (int i = 0; i < 40; ++i) step();
  std::uint64_t before = bench::allocationCount();
  for (auto _ : state) step();
  auto perFrame = static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = perFrame;
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // One allocation in the measured frames is enough to fail the run.
  if (perFrame > 0) state.SkipWithError("the frame allocated");
}
BENCHMARK(AnimatorsCrossFading)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
