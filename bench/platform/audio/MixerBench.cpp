/*
 * Measures two costs of the mixer: rendering many looping voices at once, and changing one voice's
 * pitch with no rendering at all. The first sets up all its voices and renders one buffer before
 * it counts or times anything, then reports allocations and the rate at which audio is produced.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "platform/audio/AudioFormat.h"
#include "platform/audio/detail/Mixer.h"

namespace {

constexpr std::size_t kBufferFrames = engine::kMixerSampleRate / 100;  // 10 ms
constexpr int kVoices = 32;

std::shared_ptr<const engine::AudioClip> toneClip(float frequency) {
  // One second of interleaved stereo, the same sample in both channels. At 0.02 each, 32 voices
  // sum to at most 0.64.
  std::vector<float> samples(2 * engine::kMixerSampleRate);
  for (std::size_t i = 0; i < samples.size() / 2; ++i)
    samples[2 * i] = samples[2 * i + 1] =
        0.02f * std::sin(6.2831853f * frequency * static_cast<float>(i) / engine::kMixerSampleRate);
  return std::make_shared<const engine::AudioClip>("tone", std::move(samples));
}

// 32 looping voices, each at its own pitch so that every one resamples, rendered 10 ms at a time.
void BM_Mix32PitchedVoices(benchmark::State& state) {
  engine::Mixer mixer;
  for (int v = 0; v < kVoices; ++v) {
    mixer.setClip(v, toneClip(220.0f + 20.0f * static_cast<float>(v)));
    // Pitches run from 0.6 to 1.53 and step over 1 (0.99, then 1.02).
    mixer.setPitch(v, 0.6f + 0.03f * static_cast<float>(v));
    mixer.setLoop(v, true);
    mixer.play(v);
  }
  std::vector<float> buffer(2 * kBufferFrames);
  mixer.render(buffer);
  std::uint64_t allocationsBefore = bench::allocationCount();
  for (auto _ : state) {
    mixer.render(buffer);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.counters["allocations"] = static_cast<double>(bench::allocationCount() - allocationsBefore);
  // As a rate this is seconds of audio rendered per second: 100 means a hundred times faster than
  // playback.
  state.counters["audio_seconds"] =
      benchmark::Counter(0.010 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Mix32PitchedVoices);

// What a pitch tween costs the main thread each frame.
void BM_SetPitch(benchmark::State& state) {
  engine::Mixer mixer;
  float pitch = 1.0f;
  for (auto _ : state) {
    mixer.setPitch(0, pitch);
    pitch = pitch > 1.5f ? 1.0f : pitch + 0.001f;
  }
}
BENCHMARK(BM_SetPitch);

}  // namespace

BENCHMARK_MAIN();
