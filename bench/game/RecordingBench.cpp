// The cost of recording a run: the game's frames with the bot, plain and recorded (the input of
// every frame and the scene's digests every 60 frames), and the file of a ten-minute run.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/AutoplayBot.h"
#include "platform/app/Harness.h"
#include "platform/app/RunRecording.h"

using namespace engine;

namespace {

RecordingHeader header(Harness& h) { return {"rebound", "Game", 1, buildIdentity(), h.engine().screenSize(), false, {}}; }

std::filesystem::path benchRecordingFile() { return std::filesystem::temp_directory_path() / "recording-bench.rec"; }

// Frames of a run in progress, recorded when `recorded`.
void GameFramesRecordedOrNot(benchmark::State& state, bool recorded) {
  Harness h(Harness::Options{.seed = 1, .storeFile = {}, .echoLog = false, .keepLog = false});
  RunRecorder recorder(h.engine(), header(h), benchRecordingFile());
  if (!h.load("Game")) return state.SkipWithError("the game scene did not load");
  rebound::AutoplayBot bot(1);
  auto frame = [&] {
    bot.beforeFrame(h.engine());
    if (recorded) recorder.beforeFrame(1.0 / 60.0);
    h.step();
    if (recorded) recorder.afterFrame();
  };
  for (int i = 0; i < 600; ++i) frame();  // past the menu, into a run
  for (auto _ : state) frame();
  state.SetItemsProcessed(state.iterations());  // items/s: frames per second
}
BENCHMARK_CAPTURE(GameFramesRecordedOrNot, plain, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GameFramesRecordedOrNot, recorded, true)->Unit(benchmark::kMicrosecond);

// Ten minutes at 60 frames per second of the bot playing with random touches.
void TenMinuteRecordingBytes(benchmark::State& state) {
  for (auto _ : state) {
    Harness h(Harness::Options{.seed = 1, .storeFile = {}, .echoLog = false, .keepLog = false});
    RunRecorder recorder(h.engine(), header(h), benchRecordingFile());
    if (!h.load("Game")) return state.SkipWithError("the game scene did not load");
    rebound::AutoplayBot bot(5, true);
    for (int frame = 1; frame <= 36000; ++frame) {
      bot.beforeFrame(h.engine());
      recorder.beforeFrame(1.0 / 60.0);
      h.step();
      recorder.afterFrame();
    }
    if (engine::Fault fault = recorder.save()) return state.SkipWithError(fault.message().c_str());
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(benchRecordingFile()));
    state.counters["runs"] = static_cast<double>(bot.summary().runScores.size());
    std::filesystem::remove(benchRecordingFile());
  }
}
BENCHMARK(TenMinuteRecordingBytes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
