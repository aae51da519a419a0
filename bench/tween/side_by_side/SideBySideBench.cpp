// The same animation through five systems in one process: N float tweens, quadratic-in, from 0 to
// 1 in one second, stepped in frames of 1/60 s, each writing a float of its own. The systems: the
// toolkit's tween manager, the engine's general tweening library, tweeny (Debian's libtweeny-dev),
// a plain loop over records with the curve written out inline (the floor, with no call per
// tween), and the same loop writing through a std::function setter each (the floor of any system
// that, like the manager, takes a caller's setter). One iteration starts the N tweens and runs them to their end; the values are checked
// halfway (about 0.25) and at the end (exactly 1).
//
// Reported per system and N, in a table after the run: the median frame's time per tween
// ("ns/tween/frame") against tweeny's and the two plain loops', the frame in which the tweens end
// against that median, what starting a tween costs (for the manager that includes letting go of
// tweens that ended before) and what it asks of the heap once the system is warm.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tweening/TweenRunner.h"
#include "platform/tweening/Tweens.h"
#include "tween/TweenManager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kHalfway = 30;  // frames after the start: quadratic-in of about a half is a quarter

using Clock = std::chrono::steady_clock;

struct Figures {
  double nsPerTweenFrame = 0;
  double endingFrameRatio = 0;  // the frame in which the tweens end, against the median frame
  double startNs = 0;           // starting a tween, median over the iterations
  double allocationsPerStart = 0;
  double bytesPerStart = 0;
  double callerBytes = 0;  // what the caller allocates per tween before handing it over
};
std::map<std::string, std::map<int, Figures>> results;

// What one system does for the benchmark: start N tweens, run one frame, tell whether all have ended.
struct System {
  virtual ~System() = default;
  // What the caller makes before it hands the tweens over, when that is apart from starting them.
  virtual void prepare(std::vector<float>&) {}
  virtual void start(std::vector<float>& values) = 0;
  virtual void frame() = 0;
  virtual bool ended() = 0;
};

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

bool near(float value, float expected, float tolerance) { return std::fabs(value - expected) <= tolerance; }

// Frame times and heap use of one system over the iterations of a benchmark.
struct Samples {
  std::vector<double> runningFrames, endingFrames, starts;
  double allocations = 0, bytes = 0, callerBytes = 0;
  int measuredStarts = 0;
};

// One whole animation: start, frames up to the end, checks. Returns what went wrong, or nullptr.
const char* animate(System& system, std::vector<float>& values, Samples& samples) {
  const auto count = static_cast<double>(values.size());
  std::fill(values.begin(), values.end(), -1.0f);
  const std::uint64_t callerBefore = bench::allocatedBytes();
  system.prepare(values);
  samples.callerBytes = static_cast<double>(bench::allocatedBytes() - callerBefore) / count;
  const std::uint64_t allocationsBefore = bench::allocationCount(), bytesBefore = bench::allocatedBytes();
  const auto startBegin = Clock::now();
  system.start(values);
  samples.starts.push_back(std::chrono::duration<double, std::nano>(Clock::now() - startBegin).count() / count);
  samples.allocations += static_cast<double>(bench::allocationCount() - allocationsBefore) / count;
  samples.bytes += static_cast<double>(bench::allocatedBytes() - bytesBefore) / count;
  ++samples.measuredStarts;
  for (int frame = 1;; ++frame) {
    const auto begin = Clock::now();
    system.frame();
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - begin).count() / count;
    if (frame == kHalfway && !(near(values.front(), 0.25f, 0.03f) && near(values.back(), 0.25f, 0.03f)))
      return "the values are not near 0.25 halfway";
    if (system.ended()) {
      samples.endingFrames.push_back(ns);
      break;
    }
    samples.runningFrames.push_back(ns);
    if (frame > 120) return "the tweens did not end";
  }
  if (!std::all_of(values.begin(), values.end(), [](float v) { return v == 1.0f; }))
    return "a value did not end exactly at 1";
  return nullptr;
}

Figures figuresOf(const Samples& s) {
  Figures f;
  f.nsPerTweenFrame = median(s.runningFrames);
  f.endingFrameRatio = median(s.endingFrames) / f.nsPerTweenFrame;
  f.startNs = median(s.starts);
  if (s.measuredStarts) {
    f.allocationsPerStart = s.allocations / s.measuredStarts;
    f.bytesPerStart = s.bytes / s.measuredStarts;
  }
  f.callerBytes = s.callerBytes;
  return f;
}

// ---------------------------------------------------------------------------------------------

// The toolkit's manager and the general library run in one engine (one engine runs at a time), in
// turn; each frame of either is a whole engine frame.
struct EngineHost {
  struct Target : engine::Component {};
  engine::Engine engine;
  engine::TweenRunner& runner = engine::installTweening(engine);
  Target* target = nullptr;
  EngineHost() {
    engine::setLogToStderr(false);
    engine.scenes().loadBuilt("Bench",
                              [&](engine::Scene& s) { target = &s.createObject("Target").addComponent<Target>(); });
    engine.step(kFrame);  // the first tween step reads a real frame time
  }
};

struct ToolkitManager : System {
  EngineHost& host;
  std::vector<std::shared_ptr<DeziDUzadu::Tween>> made;
  explicit ToolkitManager(EngineHost& host) : host(host) {}
  // The caller's part: the tweens, each its own heap object shared with the manager.
  void prepare(std::vector<float>& values) override {
    for (float& value : values) {
      float* target = &value;
      made.push_back(std::make_shared<DeziDUzadu::Tween>([target](float v) { *target = v; }, 0.0f, 1.0f, 1.0f,
                                                         DeziDUzadu::EasingTypes::QuadraticIn));
    }
  }
  void start(std::vector<float>&) override {
    DeziDUzadu::TweenManager& manager = DeziDUzadu::TweenManager::instance();
    for (const auto& t : made) manager.playTween(t);
    made.clear();
  }
  void frame() override { host.engine.step(kFrame); }
  bool ended() override { return host.engine.routines().runningCount() == 0; }
};

struct GeneralLibrary : System {
  EngineHost& host;
  explicit GeneralLibrary(EngineHost& host) : host(host) {}
  void start(std::vector<float>& values) override {
    for (float& value : values) {
      float* out = &value;
      engine::Tweens::value(host.target, [out](float v) { *out = v; }, 0.0f, 1.0f, 1.0f).setEase(engine::Ease::InQuad);
    }
  }
  void frame() override { host.engine.step(kFrame); }
  bool ended() override { return host.runner.runningCount() == 0; }
};

struct Tweeny : System {
  std::vector<tweeny::tween<float>> tweens;
  std::vector<float>* values = nullptr;
  void start(std::vector<float>& out) override {
    values = &out;
    tweens.clear();
    for (std::size_t i = 0; i < out.size(); ++i)
      tweens.push_back(tweeny::from(0.0f).to(1.0f).during(1000).via(tweeny::easing::quadraticIn));
  }
  void frame() override {
    float* out = values->data();
    // tweeny counts whole milliseconds; a frame is a sixtieth of the duration, as progress.
    for (std::size_t i = 0; i < tweens.size(); ++i) out[i] = tweens[i].step(static_cast<float>(kFrame));
  }
  bool ended() override { return tweens.back().progress() >= 1.0f; }
};

// Writes a value into a float of its own.
struct Pointer {
  float* out;
  void operator()(float v) const { *out = v; }
};

// Records stepped in one loop with the curve inline; `Target` is what each record writes through:
// the float's address itself, or a std::function around it.
template <class Target>
struct PlainLoop : System {
  struct Record {
    float from, to, resttime, length;
    Target value;
  };
  std::vector<Record> records;
  void start(std::vector<float>& values) override {
    records.clear();
    records.reserve(values.size());
    for (float& value : values) records.push_back({0, 1, 1, 1, Target(Pointer{&value})});
  }
  void frame() override {
    const auto frameTime = static_cast<float>(kFrame);
    for (Record& r : records) {
      r.resttime -= frameTime;
      const float t = std::clamp(1 - r.resttime / r.length, 0.0f, 1.0f);
      r.value(r.from + (r.to - r.from) * (t * t));
    }
  }
  bool ended() override { return !(records.back().resttime > 0); }
};

const char* const kNames[] = {"manager", "library", "tweeny", "plain", "setter"};
constexpr int kSystems = 5;

// The systems take turns within every iteration, so that a change in the machine's load
// reaches all of them alike.
void SideBySide(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  EngineHost host;
  ToolkitManager manager(host);
  GeneralLibrary library(host);
  Tweeny tweeny;
  PlainLoop<Pointer> plain;
  PlainLoop<std::function<void(float)>> setter;
  System* systems[kSystems] = {&manager, &library, &tweeny, &plain, &setter};
  Samples samples[kSystems];
  std::vector<float> values(count);
  // One whole animation each first, unmeasured: it grows the pools, so that the figures are those
  // of a warm system even when the benchmark runs a single iteration.
  auto run = [&](int i, Samples& into) {
    const char* error = animate(*systems[i], values, into);
    if (error) state.SkipWithError((std::string(kNames[i]) + ": " + error).c_str());
    return !error;
  };
  for (int i = 0; i < kSystems; ++i) {
    Samples warmUp;
    if (!run(i, warmUp)) return;
  }
  for (auto _ : state) {
    for (int i = 0; i < kSystems; ++i)
      if (!run(i, samples[i])) return;
  }
  for (int i = 0; i < kSystems; ++i) {
    Figures f = figuresOf(samples[i]);
    results[kNames[i]][count] = f;
    state.counters[std::string(kNames[i]) + " ns"] = f.nsPerTweenFrame;
  }
}
BENCHMARK(SideBySide)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void printTable() {
  std::printf("\n%-8s %8s %14s %12s %10s %11s %14s %9s %12s %11s %12s\n", "system", "N", "ns/tween/frame",
              "tweeny/this", "this/plain", "this/setter", "ending/running", "start ns", "allocs/start", "bytes/start",
              "callerBytes");
  for (const char* name : kNames) {
    for (const auto& [count, f] : results[name]) {
      const double ns = f.nsPerTweenFrame;
      auto against = [&](const char* other) {
        const double theirs = results[other][count].nsPerTweenFrame;
        return theirs > 0 ? ns / theirs : 0.0;
      };
      std::printf("%-8s %8d %14.2f %12.2f %10.2f %11.2f %14.2f %9.1f %12.2f %11.1f %12.1f\n", name, count, ns,
                  ns > 0 ? 1 / against("tweeny") : 0.0, against("plain"), against("setter"), f.endingFrameRatio,
                  f.startNs, f.allocationsPerStart, f.bytesPerStart, f.callerBytes);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  printTable();
  benchmark::Shutdown();
  return 0;
}
