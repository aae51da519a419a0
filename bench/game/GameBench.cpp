// Rebound headless with the autoplay bot: frames per second without and with offscreen
// rendering, and the peak memory of a ten-minute run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "apps/AllComponents.h"
#include "bench/support/AllocationCounter.h"
#include "game/AutoplayBot.h"
#include "platform/app/Harness.h"
#include "platform/scene/Registry.h"

using namespace engine;
using namespace rebound;

namespace {

Harness::Options quiet() {
  Harness::Options o;
  o.keepLog = false;
  return o;
}

long peakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void GameFrames(benchmark::State& state) {
  Harness h(quiet());
  if (!h.load("Game")) return state.SkipWithError("the game scene did not load");
  AutoplayBot bot(1);
  for (int i = 0; i < 600; ++i) {  // past the menu, into a run
    bot.beforeFrame(h.engine());
    h.step();
  }
  for (auto _ : state) {
    bot.beforeFrame(h.engine());
    h.step();
  }
  state.SetItemsProcessed(state.iterations());  // items/s: frames per second
}
BENCHMARK(GameFrames)->Unit(benchmark::kMicrosecond);

void GameFramesRenderedOffscreen(benchmark::State& state) {
  Harness h(quiet());
  if (!h.load("Game")) return state.SkipWithError("the game scene did not load");
  AutoplayBot bot(1);
  for (int i = 0; i < 600; ++i) {
    bot.beforeFrame(h.engine());
    h.step();
  }
  for (auto _ : state) {
    bot.beforeFrame(h.engine());
    h.step();
    h.renderOffscreen();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(GameFramesRenderedOffscreen)->Unit(benchmark::kMillisecond);

// Ten minutes at 60 frames per second; memory after the first minute and at the end.
void TenMinuteRunMemory(benchmark::State& state) {
  for (auto _ : state) {
    Harness h(quiet());
    if (!h.load("Game")) return state.SkipWithError("the game scene did not load");
    AutoplayBot bot(5, true);
    long afterMinute = 0;
    for (int frame = 1; frame <= 36000; ++frame) {
      bot.beforeFrame(h.engine());
      h.step();
      if (frame == 3600) afterMinute = peakResidentKiB();
    }
    state.counters["peakKiB_1min"] = static_cast<double>(afterMinute);
    state.counters["peakKiB_10min"] = static_cast<double>(peakResidentKiB());
    state.counters["runs"] = static_cast<double>(bot.summary().runScores.size());
  }
}
BENCHMARK(TenMinuteRunMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  registerAllComponents(scene::ComponentRegistry::instance());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
