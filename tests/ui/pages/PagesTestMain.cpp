// The test program's entry. Started as `--pager-child STORE PAGE`, it plays a later run of a
// program with a remembered pager instead: it opens the store kept in the file STORE, starts the
// pager, changes to PAGE (unless it is negative) and ends; its exit code is the page the pager
// opened with.
#include <cstdlib>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/scene/Registry.h"
#include "tests/ui/pages/RecordingPager.h"
#include "ui/pages/PagesComponents.h"

namespace {

int runPagerChild(const char* storeFile, int changeTo) {
  testing_support::EngineFixture f({.storeFile = storeFile});
  pages_test::Journal journal;
  DeziDUzadu::PageController* pager = nullptr;
  f.load([&](engine::Scene& s) { pager = &pages_test::buildRecordingPager(s, journal, {.remember = true}); });
  const int opened = pager->CurrentPageIndex();
  if (changeTo >= 0) pager->changeToPage(changeTo);
  return opened;
}

}  // namespace

int main(int argc, char** argv) {
  DeziDUzadu::registerUiPagesComponents(engine::scene::ComponentRegistry::instance());
  if (argc == 4 && std::string_view(argv[1]) == "--pager-child") return runPagerChild(argv[2], std::atoi(argv[3]));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
