// The store's per-frame costs: reading a key that exists, changing one, and flushing one change.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "platform/core/store/KeyValueStore.h"

namespace {

using engine::KeyValueStore;

// Puts 51 keys in the store so that "best score" is looked up among others. The flush keeps the
// writes of the filling out of the timed loops.
void fill(KeyValueStore& store) {
  for (int i = 0; i < 50; ++i) store.setInt("setting " + std::to_string(i), i);
  store.setInt("best score", 1234);
  store.flush();
}

void reportAllocations(benchmark::State& state, std::uint64_t before) {
  const auto allocations = static_cast<double>(bench::allocationCount() - before);
  // kAvgIterations divides by the iteration count: 500 allocations in 1000 iterations show as 0.5.
  state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

void BM_GetExistingInt(benchmark::State& state) {
  KeyValueStore store = KeyValueStore::inMemory();
  fill(store);
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(store.getInt("best score"));
  reportAllocations(state, before);
}
BENCHMARK(BM_GetExistingInt);

void BM_SetExistingInt(benchmark::State& state) {
  KeyValueStore store = KeyValueStore::inMemory();
  fill(store);
  int score = 0;
  const std::uint64_t before = bench::allocationCount();
  // The rising score makes every call a real change; the same number again could be cheaper to
  // set.
  for (auto _ : state) store.setInt("best score", ++score);
  reportAllocations(state, before);
}
BENCHMARK(BM_SetExistingInt);

void BM_FlushOneChangedKey(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "rebound-bench-store-XXXXXX").string();
  // mkdtemp creates the folder and overwrites the six X's in place, so it needs the string's own
  // writable buffer. From here on, folder holds the real name.
  mkdtemp(folder.data());
  {
    // The inner block destroys the store before remove_all deletes the folder with its file.
    KeyValueStore store = KeyValueStore::open(std::filesystem::path(folder) / "store.db");
    fill(store);
    int score = 0;
    for (auto _ : state) {
      // Each flush needs a fresh change to write, so the timing covers one setInt and one flush
      // together.
      store.setInt("best score", ++score);
      store.flush();
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FlushOneChangedKey);

}  // namespace

BENCHMARK_MAIN();
