// The hostile files: each kind of file an attacker could put where the programs read or write
// (a folder, a pipe or a device in a file's place, a cut file, lengths and counts that claim far
// more than there is, a picture bomb, a path out of the assets, absurd values) gets, from the real
// program, exit status 1 (a file's fault) or 2 (the command line's) and one line that tells it,
// with no hang and within 2 GB of address space.
#include <fnmatch.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Recording.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::RecordingHeader;
using engine::RecordingLimits;
using engine::RecordingWriter;
using testing_support::pngHeader;
using testing_support::readBytes;

// --- the bad files ------------------------------------------------------------------------------

void write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

void pipeAt(const fs::path& file) {
  fs::create_directories(file.parent_path());
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0) << file;
}

std::string varint(std::uint64_t v) {
  std::string out;
  for (; v >= 0x80; v >>= 7) out += static_cast<char>(v | 0x80);
  return out + static_cast<char>(v);
}

// A recording of `frames` frames, its closing record cut off so that more records can follow.
std::string openRecording(int frames) {
  RecordingWriter writer(RecordingHeader{"rebound", "Game", 1, "build", {1080, 1920}, false, {}});
  for (int i = 0; i < frames; ++i) writer.frame(1.0 / 60, {}, "");
  std::string bytes = writer.finish();
  return bytes.substr(0, bytes.size() - 1 - varint(static_cast<std::uint64_t>(frames)).size());
}

// A recording of the real program whose header names the scene `scene`.
void recordingOfScene(const fs::path& scratch, const std::string& scene) {
  const fs::path real = scratch / "real.rec";
  ASSERT_EQ(std::system((std::string(REBOUND) + " --headless --frames 2 --data-dir '" + (scratch / "data").string() +
                         "' --record '" + real.string() + "' 2>/dev/null >/dev/null")
                            .c_str()),
            0);
  auto read = engine::readRecording(readBytes(real), "real.rec");
  ASSERT_TRUE(read) << read.fault().message();
  RecordingHeader header = read->header;
  header.firstScene = scene;
  write(scratch / "scene.rec", RecordingWriter(header).finish());
}

// A scene whose one image shows `sprite`, or whose object has `member` as given.
std::string sceneWith(const std::string& componentField, const std::string& objectMember = "") {
  return R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"name": "Title")" +
         objectMember + R"(, "rect": {}, "components": [{"type": ")" + componentField + "}]}]}]}";
}

// --- the table ----------------------------------------------------------------------------------

struct Case {
  const char* what;
  std::function<void(const fs::path& scratch)> prepare;  // makes the bad files in the scratch folder
  std::string command;  // a program of apps/ and its arguments; $S is the scratch folder
  int status;
  std::string line;  // the line that tells the fault: $S as above, * for any text (fnmatch)
  bool alone;        // the program stops at once, and that line is all it writes
};

const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      // Recordings.
      {"a folder as the recording", [](const fs::path& s) { fs::create_directories(s / "folder.rec"); },
       "rebound --headless --replay $S/folder.rec", 1, "$S/folder.rec is a folder, not a file", true},
      {"a pipe as the recording", [](const fs::path& s) { pipeAt(s / "pipe.rec"); },
       "rebound --headless --replay $S/pipe.rec", 1, "$S/pipe.rec is not a regular file", true},
      {"an endless device as the recording", nullptr, "gallery --headless --replay /dev/zero", 1,
       "/dev/zero is not a regular file", true},
      {"a recording cut inside its header",
       [](const fs::path& s) { write(s / "cut.rec", openRecording(0).substr(0, 20)); },
       "rebound --headless --replay $S/cut.rec", 1, "$S/cut.rec is truncated: it ends inside its header", true},
      {"a recording claiming a name of 2^62 bytes",
       [](const fs::path& s) {
         write(s / "long.rec", openRecording(0).substr(0, 10) + varint(std::uint64_t{1} << 62));
       },
       "rebound --headless --replay $S/long.rec", 1, "$S/long.rec is truncated: it ends inside its header", true},
      {"a recording whose digests claim more objects than a scene has",
       [](const fs::path& s) {
         write(s / "digests.rec", openRecording(1) + '\x40' + varint(RecordingLimits::kDigestsAtOnce * 2) +
                                      std::string(RecordingLimits::kDigestsAtOnce / 4, '\0'));
       },
       "rebound --headless --replay $S/digests.rec", 1,
       "$S/digests.rec is damaged at byte *: digests of 2097152 objects, above the 1048576 a recording may hold at "
       "once",
       true},
      {"a recording whose digests claim the most objects again and again",
       [](const fs::path& s) {
         std::string bytes = openRecording(1);
         for (std::size_t i = 0; i <= RecordingLimits::kDigests / RecordingLimits::kDigestsAtOnce; ++i)
           bytes += '\x40' + varint(RecordingLimits::kDigestsAtOnce) +
                    std::string(RecordingLimits::kDigestsAtOnce / 8, '\0') + '\x00';
         write(s / "again.rec", bytes);
       },
       "rebound --headless --replay $S/again.rec", 1,
       "$S/again.rec is damaged at byte *: it holds more than 16777216 digests",
       true},
      {"a recording of megabytes of zeros after its header",
       [](const fs::path& s) { write(s / "zeros.rec", openRecording(0) + std::string(8 << 20, '\0')); },
       "rebound --headless --replay $S/zeros.rec", 1,
       "$S/zeros.rec is damaged at byte *: it holds more than 4194304 frames",
       true},
      {"a recording of 200 MB",
       [](const fs::path& s) {
         write(s / "big.rec", openRecording(0));
         fs::resize_file(s / "big.rec", 200 << 20);  // sparse: no disk taken
       },
       "rebound --headless --replay $S/big.rec", 1, "$S/big.rec is larger than 16 MiB (209715200 bytes)", true},
      {"a recording naming a scene that is not there, with an escape sequence",
       [](const fs::path& s) { recordingOfScene(s, "\x1b[31mNowhere"); }, "rebound --headless --replay $S/scene.rec", 1,
       "Scene '<U+001B>[31mNowhere' is not in the build list; the scenes are: *", true},
      {"a recording into a folder", [](const fs::path& s) { fs::create_directories(s / "out.rec"); },
       "rebound --headless --frames 1 --data-dir $S/data --record $S/out.rec", 1,
       "cannot replace $S/out.rec: it is not a regular file", false},
      // The log and the store.
      {"a pipe as the log", [](const fs::path& s) { pipeAt(s / "run.log"); },
       "rebound --headless --frames 1 --data-dir $S/data --log $S/run.log", 1,
       "log: cannot open $S/run.log: it is not a regular file", false},
      {"a pipe as the store", [](const fs::path& s) { pipeAt(s / "data/store.db"); },
       "rebound --headless --frames 1 --data-dir $S/data", 1,
       "store: cannot save to $S/data/store.db (it is not a regular file)*", false},
      {"a folder as the store", [](const fs::path& s) { fs::create_directories(s / "data/store.db"); },
       "gallery --headless --frames 1 --data-dir $S/data", 1,
       "store: cannot save to $S/data/store.db (it is not a regular file)*", false},
      {"a pipe as the store's log of changes",
       [](const fs::path& s) { pipeAt(s / "data/store.db-wal"); },
       "rebound --headless --frames 1 --data-dir $S/data", 1,
       "store: cannot save to $S/data/store.db ($S/data/store.db-wal is not a regular file)*", false},
      {"a dangling link as the store's lock file",
       [](const fs::path& s) {
         fs::create_directories(s / "data");
         fs::create_symlink(s / "elsewhere", s / "data/rebound.lock");
       },
       "rebound --headless --frames 1 --data-dir $S/data", 1,
       "store: cannot save to $S/data/store.db (cannot make $S/data/rebound.lock: Too many levels of symbolic links)*",
       false},
      // Scenes, build lists and pictures.
      {"a pipe as a scene file", [](const fs::path& s) { pipeAt(s / "pipe.json"); }, "scenecheck $S/pipe.json", 1,
       "$S/pipe.json: is not a regular file", true},
      {"an endless device as a scene file", nullptr, "scenecheck /dev/zero", 1, "/dev/zero: is not a regular file",
       true},
      {"a pipe as a scene of the build list",
       [](const fs::path& s) {
         write(s / "assets/scenes/build.json", R"({"scenes": ["Pipe"]})");
         pipeAt(s / "assets/scenes/Pipe.json");
       },
       "gallery --headless --frames 1 --data-dir $S/data --scene Pipe", 1,
       "$S/assets/scenes/Pipe.json: is not a regular file", true},
      {"a build list naming a scene out of the assets",
       [](const fs::path& s) { write(s / "assets/scenes/build.json", R"({"scenes": ["../../../../etc/passwd"]})"); },
       "gallery --headless --frames 1 --data-dir $S/data", 1,
       "$S/assets/scenes/build.json: /scenes/0: 'scenes/../../../../etc/passwd.json' leaves the asset folders", true},
      {"a picture by an absolute path",
       [](const fs::path& s) { write(s / "shadow.json", sceneWith(R"(Image", "sprite": "/etc/shadow")")); },
       "scenecheck $S/shadow.json", 1,
       "$S/shadow.json: /objects/0/children/0/components/0/sprite: '/etc/shadow' leaves the asset folders", true},
      {"a picture by a path climbing out of the assets",
       [](const fs::path& s) { write(s / "passwd.json", sceneWith(R"(Image", "sprite": "../../../../etc/passwd")")); },
       "scenecheck $S/passwd.json", 1,
       "$S/passwd.json: /objects/0/children/0/components/0/sprite: '../../../../etc/passwd' leaves the asset folders",
       true},
      {"a scene taking its templates from a file out of the assets",
       [](const fs::path& s) { write(s / "borrow.json", R"({"templateFiles": ["/etc/passwd"], "objects": []})"); },
       "scenecheck $S/borrow.json", 1, "$S/borrow.json: /templateFiles/0: '/etc/passwd' leaves the asset folders", true},
      {"a picture bomb of 20000 x 20000 pixels",
       [](const fs::path& s) {
         write(s / "assets/pictures/bomb.png", pngHeader(20000, 20000) + std::string(4100, '\0'));
         write(s / "bomb.json", sceneWith(R"(Image", "sprite": "pictures/bomb.png")"));
       },
       "scenecheck $S/bomb.json", 1,
       "$S/bomb.json: /objects/0/children/0/components/0/sprite: Picture 'pictures/bomb.png' is 20000 x 20000 pixels, "
       "above the 4096 x 4096 a picture may have",
       true},
      {"a font size of two thousand million",
       [](const fs::path& s) { write(s / "font.json", sceneWith(R"(Text", "fontSize": 2000000000)")); },
       "scenecheck $S/font.json", 1,
       "$S/font.json: /objects/0/children/0/components/0/fontSize: number 2000000000 is out of range (-1000000 to "
       "1000000)",
       true},
      {"a scene file of millions of empty arrays",
       [](const fs::path& s) {
         std::string arrays = R"({"objects": [[])";
         for (int i = 0; i < 2'000'000; ++i) arrays += ",[]";
         write(s / "arrays.json", arrays + "]}");
       },
       "scenecheck $S/arrays.json", 1, "$S/arrays.json: is larger than 4 MiB (6000017 bytes)", true},
      {"a scale of 3e38",
       [](const fs::path& s) { write(s / "scale.json", sceneWith(R"(Image")", R"(, "scale": [3e38, 3e38, 1])")); },
       "scenecheck $S/scale.json", 1,
       "$S/scale.json: /objects/0/children/0/scale/0: number 3e+38 is out of range (-1000000 to 1000000)", true},
      // The command line.
      {"a scene name with an escape sequence on the command line", nullptr,
       "rebound --headless --data-dir $S/data --scene \"$(printf '\\033]0;owned\\007')\"", 2,
       "Scene '<U+001B>]0;owned<U+0007>' is not in the build list; the scenes are: *", true},
  };
  return table;
}

std::string filled(std::string text, const fs::path& scratch) {
  for (std::size_t at; (at = text.find("$S")) != std::string::npos;) text.replace(at, 2, scratch.string());
  return text;
}

std::string programPath(const std::string& name) {
  if (name == "rebound") return REBOUND;
  if (name == "gallery") return GALLERY;
  if (name == "scenecheck") return SCENECHECK;
  ADD_FAILURE() << "no program " << name;
  return name;
}

TEST(HostileFiles, EachGetsOneLineAndAnExitStatusFromTheRealProgram) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    ScratchFolder scratch;
    if (c.prepare) c.prepare(scratch.path());
    if (testing::Test::HasFatalFailure()) return;
    const std::string command = filled(c.command, scratch.path());
    const std::size_t space = command.find(' ');
    std::string shell = "export REBOUND_ASSETS='" + (scratch / "assets").string() + ":" ASSET_ROOTS "'; ";
#ifndef __SANITIZE_ADDRESS__  // the sanitizer's shadow memory alone takes terabytes of addresses
    shell += "ulimit -v 2097152; ";
#endif
    // A watchdog for hangs only: every case ends in well under a second.
    shell += "exec timeout -k 5 120 " + programPath(command.substr(0, space)) + command.substr(space);
    const testing_support::ProgramRun run = testing_support::runForErrors(shell);

    EXPECT_EQ(run.status, c.status) << "124 or 137 is a hang; 134 an abort";
    const std::string pattern = filled(c.line, scratch.path());
    const auto told = std::count_if(run.errors.begin(), run.errors.end(), [&](const std::string& line) {
      return fnmatch(pattern.c_str(), line.c_str(), 0) == 0;
    });
    EXPECT_EQ(told, 1) << "told once: " << pattern << "\nfirst line: " << (run.errors.empty() ? "" : run.errors[0]);
    if (c.alone) {
      EXPECT_EQ(run.errors.size(), 1u) << "the fault is all the program says";
    }
  }
}

}  // namespace
