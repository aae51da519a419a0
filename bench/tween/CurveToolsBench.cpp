#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "tween/CurveTools.h"

namespace {

using DeziDUzadu::KeyframeList;

// A million samples of three sine periods with small noise, the kind of curve a recording produces.
std::shared_ptr<KeyframeList> noisyCurve() {
  constexpr int kCount = 1'000'000;
  std::mt19937 random(7);
  std::uniform_real_distribution<float> noise(-0.002f, 0.002f);
  auto keys = std::make_shared<KeyframeList>();
  keys->reserve(kCount);
  for (int i = 0; i < kCount; ++i) {
    float time = static_cast<float>(i) / (kCount - 1);
    keys->emplace_back(time, std::sin(time * 3 * 2 * 3.1415927f) + noise(random));
  }
  return keys;
}

// Just above the noise's typical deviation from the sine's chords: about 1% of the keys survive.
constexpr double kTolerance = 0.000215;

void BM_DouglasPeuckerReduction(benchmark::State& state) {
  const auto keys = noisyCurve();
  std::size_t kept = 0;
  for (auto _ : state) {
    auto reduced = DeziDUzadu::ExtensionMethods::DouglasPeuckerReduction(keys, kTolerance);
    kept = reduced->size();
    benchmark::DoNotOptimize(reduced);
  }
  state.counters["kept"] = static_cast<double>(kept);
  state.counters["keptPercent"] = 100.0 * static_cast<double>(kept) / static_cast<double>(keys->size());
}
BENCHMARK(BM_DouglasPeuckerReduction)->Unit(benchmark::kMillisecond);

}  // namespace
