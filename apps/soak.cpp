// The soak: a long headless autoplay run of the game with random touches. It prints the live
// object counts and the peak memory after the first 10,000 frames and at the end, and fails when
// objects pile up or memory keeps growing.
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "apps/AllComponents.h"
#include "game/AutoplayBot.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Harness.h"
#include "platform/core/Object.h"
#include "platform/scene/Registry.h"

namespace {

long peakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  registerAllComponents(engine::scene::ComponentRegistry::instance());
  engine::Result<engine::AppOptions> options = engine::parseCommandLine(argc, argv);
  if (!options || options->help) {
    if (!options) std::fprintf(stderr, "soak: %s\n", options.fault().message().c_str());
    std::printf("usage: soak [--frames N] [--dt SECONDS] [--seed N]\n"
                "A long headless run of Rebound with the autoplay bot and random touches (default 1,000,000 frames).\n");
    return options ? 0 : 2;
  }
  const long frames = options->frames.value_or(1'000'000);
  const long warmUp = std::min(frames, 10'000L);

  const std::uint64_t seed = options->seed.value_or(engine::freshSeed());
  std::printf("seed: %llu\n", static_cast<unsigned long long>(seed));
  engine::Harness::Options harnessOptions;
  harnessOptions.seed = seed;
  harnessOptions.keepLog = false;
  engine::Harness h(harnessOptions);
  if (!h.load("Game")) {
    std::fprintf(stderr, "soak: the game scene did not load\n");
    return 1;
  }
  rebound::AutoplayBot bot(seed, true);
  long memoryAfterWarmUp = 0;
  std::size_t objectsAfterWarmUp = 0, peakObjects = 0;
  for (long frame = 1; frame <= frames; ++frame) {
    bot.beforeFrame(h.engine());
    h.step(options->dt);
    std::size_t live = engine::ObjectTable::liveCount();
    if (frame == warmUp) {
      memoryAfterWarmUp = peakResidentKiB();
      objectsAfterWarmUp = live;
    }
    if (frame > warmUp) peakObjects = std::max(peakObjects, live);
  }
  long memoryAtEnd = peakResidentKiB();
  std::fputs(bot.report(h.engine()).c_str(), stdout);
  std::printf("live objects after %ld frames: %zu; most afterwards: %zu\n", warmUp, objectsAfterWarmUp, peakObjects);
  std::printf("peak memory after %ld frames: %ld KiB; at the end: %ld KiB\n", warmUp, memoryAfterWarmUp, memoryAtEnd);
  bool memoryBounded = memoryAtEnd <= memoryAfterWarmUp + memoryAfterWarmUp / 10;
  // Spawned enemies and pickups come and go; what stays alive must not keep growing.
  bool objectsBounded = peakObjects <= objectsAfterWarmUp * 2 + 200;
  if (!memoryBounded) std::printf("FAIL: peak memory grew by more than 10%%\n");
  if (!objectsBounded) std::printf("FAIL: live objects keep piling up\n");
  return memoryBounded && objectsBounded ? 0 : 1;
}
