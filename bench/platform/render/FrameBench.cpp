// Game frames drawn offscreen at 1080 × 1920, two seconds of play each, beside a memset of the
// same picture: the counter "per_memset" is how many picture clears one frame costs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "game/AutoplayBot.h"
#include "game/GameComponents.h"
#include "platform/app/Harness.h"
#include "platform/scene/Registry.h"

namespace engine {
namespace {

constexpr std::size_t kPictureBytes = 1080u * 1920u * 4u;

// Seconds for one clear of a 1080 × 1920 RGBA picture, the floor a frame is measured against.
double memsetSeconds(std::vector<unsigned char>& picture) {
  static int value = 0;
  auto start = std::chrono::steady_clock::now();
  std::memset(picture.data(), ++value, picture.size());
  benchmark::DoNotOptimize(picture.data());
  benchmark::ClobberMemory();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Harness::Options quiet() {
  Harness::Options o;
  o.keepLog = false;
  return o;
}

// The frames after `frames` frames (the bot playing when `play`), the game going on between
// them; only the drawing is timed.
void drawFrames(benchmark::State& state, int frames, bool play) {
  Harness h(quiet());
  if (!h.load("Game")) return state.SkipWithError("the game scene did not load");
  rebound::AutoplayBot bot(1);
  auto step = [&] {
    if (play) bot.beforeFrame(h.engine());
    h.step();
  };
  for (int i = 0; i < frames; ++i) step();
  h.renderOffscreen();  // uploads the pictures once
  // Each frame beside a clear, so that both see the same load on the machine.
  std::vector<unsigned char> picture(kPictureBytes);
  double clearing = 0, drawing = 0;
  for (auto _ : state) {
    step();
    clearing += memsetSeconds(picture);
    auto start = std::chrono::steady_clock::now();
    h.renderOffscreen();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    drawing += seconds;
  }
  state.counters["memset_ms"] = clearing * 1e3 / static_cast<double>(state.iterations());
  state.counters["per_memset"] = drawing / clearing;
}

void BM_MemsetPicture(benchmark::State& state) {
  std::vector<unsigned char> picture(kPictureBytes);
  for (auto _ : state) state.SetIterationTime(memsetSeconds(picture));
}
BENCHMARK(BM_MemsetPicture)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TitleScreenFrame(benchmark::State& state) { drawFrames(state, 60, false); }
BENCHMARK(BM_TitleScreenFrame)->UseManualTime()->Iterations(120)->Unit(benchmark::kMillisecond);

// Well into a run, with enemies, pickups and the score line on screen.
void BM_BusyRunFrame(benchmark::State& state) { drawFrames(state, 1500, true); }
BENCHMARK(BM_BusyRunFrame)->UseManualTime()->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine

int main(int argc, char** argv) {
  rebound::registerGameComponents(engine::scene::ComponentRegistry::instance());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
