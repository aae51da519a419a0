// The test program's entry. Started as `--store-child ROLE FILE` by a test it plays one of the
// roles below against the store in FILE, so that tests can watch a real second process.
#include <unistd.h>

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/core/store/KeyValueStore.h"

namespace {

// Counts its launches and leaves a few values for the parent to read.
int countLaunch(engine::KeyValueStore& store) {
  store.setInt("launches", store.getInt("launches") + 1);
  store.setFloat("volume", 0.25f);
  store.setString("name", "Ada");
  store.remove("gone");
  store.flush();
  return 0;
}

// Raises the best score forever, with a copy as text that must always agree with it, reporting each
// value once it is committed; the parent kills it.
int climb(engine::KeyValueStore& store) {
  for (int best = store.getInt("best");;) {
    store.setInt("best", ++best);
    store.setString("best as text", std::to_string(best));
    store.flush();
    if (write(STDOUT_FILENO, &best, sizeof best) != sizeof best) return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "--store-child") {
    engine::KeyValueStore store = engine::KeyValueStore::open(argv[3]);
    const std::string_view role = argv[2];
    return role == "count" ? countLaunch(store) : role == "climb" ? climb(store) : 2;
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
