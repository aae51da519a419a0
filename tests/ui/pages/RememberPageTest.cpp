/*
 * Checks that the last requested page is remembered across scenes and across runs of the program.
 * Most tests seed or inspect the key-value store around a scene load: the component reads the
 * store as the scene starts and writes it when it is disabled. The last test instead starts this
 * same binary twice as a child process and passes the page through a store file, reading the
 * opened page from the exit code.
 */
#include "ui/pages/RememberPage.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/store/KeyValueStore.h"
#include "tests/ui/pages/RecordingPager.h"

extern char** environ;

namespace pages_test {
namespace {

// The tests read and write the store directly under this key, so it must equal the one the
// component uses.
constexpr const char* kKey = "OverviewPageControllerKey";

class Remembered : public RecordingPagerTest {
 protected:
  engine::KeyValueStore& store() { return f.engine().store(); }
  DeziDUzadu::RememberPage& remember() { return *f.scene().find("Pager")->getComponent<DeziDUzadu::RememberPage>(); }
  // Loading an empty scene ends the current one, which disables the component and so makes it
  // write the store. The pager and the component must not be used afterwards.
  void endScene() {
    f.load([](engine::Scene&) {});
  }
};

TEST_F(Remembered, AStoredPageOpensAtStartWithTheListBuiltTwiceAndTheLastRequestIsStoredAtTheSceneEnd) {
  store().setInt(kKey, 2);
  load({.remember = true});
  EXPECT_EQ(pager->CurrentPageIndex(), 2);
  EXPECT_EQ(pager->PageOpenOnStart(), 2);
  EXPECT_EQ((std::vector<float>{x("Page0"), x("Page1"), x("Page2")}), (std::vector<float>{-1000, -1000, 0}));
  // The notes of one build. Both builds open page 2, so the journal must hold this sequence twice
  // in a row.
  const Journal build{"Page2.onBecameActive", "A.initialize", "A.status 2", "B.initialize", "B.status 2"};
  Journal twice = build;
  twice.insert(twice.end(), build.begin(), build.end());
  EXPECT_EQ(take(), twice) << "once from the remembered page's creation, once from the pager's start";

  pager->changeToPage(1);
  EXPECT_EQ(remember().lastPage, 1);
  EXPECT_EQ(store().getInt(kKey), 2) << "written only when the component is disabled";
  endScene();
  EXPECT_EQ(store().getInt(kKey), 1);
}

TEST_F(Remembered, WithNothingStoredTheConfiguredStartPageIsRememberedAndWrittenWhenDisabled) {
  ASSERT_FALSE(store().has(kKey));
  load({.openOnStart = 1, .remember = true});
  EXPECT_EQ(remember().lastPage, 1);
  EXPECT_EQ(pager->CurrentPageIndex(), 1);
  remember().setEnabled(false);
  // The default of -1 differs from the expected 1, so a missing entry cannot pass for a stored
  // one.
  EXPECT_EQ(store().getInt(kKey, -1), 1);
}

TEST_F(Remembered, AStoredPagePastTheLastOpensTheLastAndIsCorrectedInTheStore) {
  struct Case {
    int pages;
    int opened;  // -1: none
  };
  // The stored 9 is past the end in every case; the page opened is the count less one: 2 of three
  // pages, 0 of one, and -1 when there are none.
  for (const Case c : {Case{3, 2}, Case{1, 0}, Case{0, -1}}) {
    store().setInt(kKey, 9);
    std::vector<std::string> children;
    for (int i = 0; i < c.pages; ++i) children.push_back("Page" + std::to_string(i));
    f.log().clear();
    load({.children = children, .remember = true});
    f.frame();
    EXPECT_EQ(pager->CurrentPageIndex(), c.opened) << c.pages << " pages";
    EXPECT_EQ(remember().lastPage, c.opened);
    EXPECT_EQ(store().getInt(kKey), c.opened) << "corrected at once";
    EXPECT_EQ(f.log().lines().size(), 1u);
    if (c.opened >= 0) {
      // From page 2 this turns to 1. With a single page there is no lower index, so page 0 is
      // requested again.
      pager->changeToPage(c.opened == 0 ? 0 : c.opened - 1);
      EXPECT_EQ(pager->CurrentPageIndex(), c.opened == 0 ? 0 : c.opened - 1) << "the pager turns again";
    }
    endScene();
  }
  // The log is cleared at the start of each pass, so what remains is the line from the last case,
  // the pager without pages.
  EXPECT_EQ(f.log().lines(), std::vector<std::string>{
                                 "RememberPage 'Pager': the stored page 9 is past the pager's 0 pages; none opens"});
}

// This program started again as a later run (see PagesTestMain.cpp); returns its exit code.
int runLaterProgram(const std::filesystem::path& storeFile, int changeTo) {
  // On Linux this path names the running binary. The arguments are held in strings because
  // posix_spawn takes pointers to writable characters, which must stay valid during the call.
  std::string program = "/proc/self/exe", flag = "--pager-child", file = storeFile.string(),
              page = std::to_string(changeTo);
  char* arguments[] = {program.data(), flag.data(), file.data(), page.data(), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  // An exit status lies between 0 and 255, so the -1 returned above for a failed start or an
  // abnormal end cannot be mistaken for a page.
  return WEXITSTATUS(status);
}

TEST(RememberedAcrossRuns, ALaterRunOpensThePageLastRequestedInTheRunBefore) {
  // The process id keeps parallel test runs apart. The folder is emptied first because a page left
  // from an earlier run would break the expectation that the first run opens page 0.
  const auto folder = std::filesystem::temp_directory_path() / ("rebound-pages-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  const auto file = folder / "store.db";
  EXPECT_EQ(runLaterProgram(file, 1), 0) << "nothing stored: the configured start page; then page 1 is requested";
  // A negative page requests no change, so this run only reports what it opened, and the store
  // still holds 1 afterwards.
  EXPECT_EQ(runLaterProgram(file, -1), 1);
  EXPECT_EQ(engine::KeyValueStore::open(file).getInt(kKey), 1);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace pages_test
