#include "platform/core/AtomicFile.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Folder {
  Folder() {
    // mkdtemp replaces the X characters in place, so it needs a writable string that ends with
    // them.
    std::string pattern = (fs::temp_directory_path() / "rebound-atomic-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~Folder() { fs::remove_all(path); }
  std::string contents(const char* name) const {
    std::ifstream in(path / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path path;
};

TEST(AtomicFile, ReplacesTheTargetWholeAndLeavesNoTemporaryFile) {
  Folder folder;
  std::string target = (folder.path / "out.bin").string();
  EXPECT_EQ(writeFileAtomically(target, "old").message(), "");
  EXPECT_EQ(writeFileAtomically(target, "new contents").message(), "");
  EXPECT_EQ(folder.contents("out.bin"), "new contents");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 1);
}

TEST(AtomicFile, ADroppedFileLeavesTheTargetAsItWas) {
  Folder folder;
  std::string target = (folder.path / "out.bin").string();
  ASSERT_EQ(writeFileAtomically(target, "kept").message(), "");
  {
    AtomicFile file(target);
    file.write("half");
  }
  EXPECT_EQ(folder.contents("out.bin"), "kept");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 1);
}

TEST(AtomicFile, FailuresNameTheFileAndWhy) {
  Folder folder;
  std::string missing = (folder.path / "no-such-folder" / "out.bin").string();
  EXPECT_EQ(writeFileAtomically(missing, "x").message(), "cannot create " + missing + ": No such file or directory");
  EXPECT_EQ(writeFileAtomically("", "x").message(), "cannot write a file with an empty name");
  // Renaming over a device or a folder would replace it, so neither is touched.
  EXPECT_EQ(writeFileAtomically("/dev/full", "x").message(), "cannot replace /dev/full: it is not a regular file");
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_EQ(writeFileAtomically(folder.path.string(), "x").message(),
            "cannot replace " + folder.path.string() + ": it is not a regular file");
  EXPECT_TRUE(fs::is_empty(folder.path));
}

// Any name the system takes can be written: the temporary file's name does not grow with it.
TEST(AtomicFile, WritesANameAsLongAsTheSystemTakes) {
  Folder folder;
  const std::string name(NAME_MAX, 'n');
  EXPECT_EQ(writeFileAtomically((folder.path / name).string(), "long").message(), "");
  EXPECT_EQ(folder.contents(name.c_str()), "long");
}

// A kill between making the temporary file and renaming it leaves the file; the next file made in
// that folder removes it, but not one that a running process is still writing.
TEST(AtomicFile, TemporaryFilesOfProcessesThatAreGoneAreRemoved) {
  Folder folder;
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
  const std::string left = ".rebound-tmp-" + std::to_string(gone) + "-Ab3dEf";
  const std::string writing = ".rebound-tmp-" + std::to_string(getpid()) + "-Xy7zWv";
  std::ofstream(folder.path / left) << "half";
  std::ofstream(folder.path / writing) << "half";
  std::ofstream(folder.path / ".rebound-tmp-notes") << "not ours";
  EXPECT_EQ(writeFileAtomically((folder.path / "out.bin").string(), "whole").message(), "");
  EXPECT_FALSE(fs::exists(folder.path / left));
  EXPECT_TRUE(fs::exists(folder.path / writing));
  EXPECT_TRUE(fs::exists(folder.path / ".rebound-tmp-notes"));
}

}  // namespace
}  // namespace engine
