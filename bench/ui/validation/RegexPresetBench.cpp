// Each preset against a 100,000-character text that it almost accepts: through RegexValidator
// (RE2), and for comparison through std::regex. The standard matcher backtracks and recurses
// once per character, so it runs in a child process that is stopped after a second; a crash or
// a stop is reported as the benchmark's error.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "bench/support/LongTexts.h"
#include "ui/validation/RegexValidator.h"

namespace {

using DeziDUzadu::RegexValidator;

struct Case {
  const char* name;
  std::string text;
};

// In preset order. Year and Date take a bounded number of characters, so their texts are a
// valid value followed by more digits; the others are spoiled in the middle, where a search
// from either end meets the fault only halfway.
std::vector<Case> cases() {
  const std::size_t middle = long_texts::kLength / 2;
  return {{"Year", "2024" + std::string(long_texts::kLength - 4, '0')},
          {"Domain", long_texts::spoiled(long_texts::domain(), middle)},
          {"URL", long_texts::spoiled(long_texts::url(), middle)},
          {"Date", "31.12.1999" + std::string(long_texts::kLength - 10, '9')},
          {"E-Mail", long_texts::spoiled(long_texts::email(), middle)}};
}

// A validator with the preset chosen, made as a loaded scene makes it.
RegexValidator& presetValidator(engine::Engine& engine, std::size_t preset) {
  RegexValidator* validator = nullptr;
  engine.scenes().loadBuilt("Bench", [&](engine::Scene& s) {
    validator = &s.createObject("Validator").addComponent<RegexValidator>();
    validator->regexToMatch.choice = validator->regexToMatch.options.at(preset);
  });
  return *validator;
}

void BM_RegexValidator(benchmark::State& state, std::size_t preset, const std::string& text) {
  engine::setLogToStderr(false);
  engine::Engine engine;
  RegexValidator* validator = &presetValidator(engine, preset);
  bool matched = validator->validateInput(text);  // warms RE2's state cache
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::allocationCount();
    matched = validator->validateInput(text);
    allocations += bench::allocationCount() - before;
    benchmark::DoNotOptimize(matched);
  }
  if (matched) state.SkipWithError("the text matched");
  state.counters["allocationsPerMatch"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// One std::regex_search in a child process: its time in seconds, or what stopped it.
struct ChildRun {
  double seconds = 0;
  std::string failure;
};

ChildRun searchInChild(const std::regex& pattern, const std::string& text) {
  int channel[2];
  if (pipe(channel) != 0) return {0, "no pipe"};
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    const auto start = std::chrono::steady_clock::now();
    bool matched = std::regex_search(text, pattern);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (matched) seconds = -1;
    (void)!write(channel[1], &seconds, sizeof seconds);
    _exit(0);
  }
  close(channel[1]);
  pollfd wait{channel[0], POLLIN, 0};
  ChildRun run;
  if (poll(&wait, 1, 1000) == 0) {
    kill(child, SIGKILL);
    run.failure = "std::regex ran over a second";
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (run.failure.empty() && WIFSIGNALED(status))
    run.failure = "std::regex crashed (signal " + std::to_string(WTERMSIG(status)) + ")";
  else if (run.failure.empty() && read(channel[0], &run.seconds, sizeof run.seconds) != sizeof run.seconds)
    run.failure = "std::regex gave no answer";
  else if (run.seconds < 0)
    run.failure = "std::regex matched";
  close(channel[0]);
  return run;
}

void BM_StdRegex(benchmark::State& state, std::size_t preset, const std::string& text) {
  engine::setLogToStderr(false);
  engine::Engine engine;
  const std::regex compiled(presetValidator(engine, preset).regexToMatch.choice);
  for (auto _ : state) {
    ChildRun run = searchInChild(compiled, text);
    if (!run.failure.empty()) {
      state.SkipWithError(run.failure.c_str());
      break;
    }
    state.SetIterationTime(run.seconds);
  }
}

// How soon backtracking gets out of hand: E-Mail against n letters and a wrong last character.
void BM_StdRegexShortEmail(benchmark::State& state) {
  BM_StdRegex(state, 4, std::string(static_cast<std::size_t>(state.range(0)), 'a') + "!");
}
BENCHMARK(BM_StdRegexShortEmail)->Arg(8)->Arg(12)->Arg(16)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

const bool registered = [] {
  static const std::vector<Case> all = cases();
  for (std::size_t i = 0; i < all.size(); ++i) {
    benchmark::RegisterBenchmark((std::string("RegexValidator/") + all[i].name).c_str(), BM_RegexValidator, i,
                                 all[i].text)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("StdRegex/") + all[i].name).c_str(), BM_StdRegex, i,
                                 all[i].text)
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
