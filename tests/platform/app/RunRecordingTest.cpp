// Recording a run in the harness and replaying it: the replay matches, a changed input byte is
// caught at the next check and named, and a recording the program cannot replay is refused.
#include "platform/app/RunRecording.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/app/Harness.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/store/KeyValueStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NoFault.h"
#include "tests/support/RecordedRun.h"

namespace engine {
namespace {

using testing_support::recordFrames;
using testing_support::recordingFile;
using testing_support::replayInto;

// Follows the mouse while the button is held, hides while Space is held, and counts typed
// letters into the store.
class Follower : public Component {
 public:
  void onUpdate() override {
    if (Input::getMouseButton(0)) transform().setLocalPosition(Vec3(Input::mousePosition()));
    if (Input::getKeyDown(KeyCode::Space)) object().child(0)->setActive(false);
    if (Input::getKeyUp(KeyCode::Space)) object().child(0)->setActive(true);
    if (!Input::inputString().empty())
      persistentStore().setInt("Letters", persistentStore().getInt("Letters") + static_cast<int>(Input::inputString().size()));
  }
};

bool buildFollower(Harness& h) {
  h.build([](Scene& s) {
    SceneObject& follower = s.createObject("Follower");
    follower.addComponent<Follower>();
    s.createObject("Shadow", &follower);
  });
  return true;
}

// 240 frames: a drag across the screen, Space held for a while, a word typed.
void feedPlayer(Harness& h, int frame) {
  InputState& input = h.engine().input();
  if (frame == 10) h.pointerDown({100, 100});
  if (frame > 10 && frame < 100) input.moveMouse({100.0f + frame * 3, 100.0f + frame});
  if (frame == 100) h.pointerUp();
  if (frame == 130) input.pressKey(KeyCode::Space);
  if (frame == 170) input.releaseKey(KeyCode::Space);
  if (frame == 200) input.typeText("hello");
}

class RunRecordingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Harness h;
    h.engine().store().setInt("Letters", 3);
    RunRecorder recorder(h.engine(), testing_support::recordingHeader(h, "tester", "Built"), file_);
    buildFollower(h);
    recordFrames(h, recorder, 240, [&](int frame) { feedPlayer(h, frame); });
    ASSERT_TRUE(testing_support::noFault(recorder.save()));
    recordedLetters_ = h.engine().store().getInt("Letters");
  }
  void TearDown() override { std::filesystem::remove(file_); }

  std::string replay(const std::string& program = "tester") {
    Harness h;
    std::string line = replayInto(h, file_, program, [&] { return buildFollower(h); });
    replayedLetters_ = h.engine().store().getInt("Letters");
    return line;
  }

  // Changes the first byte at or after `from` that equals `was` into `becomes`.
  void changeByte(std::size_t from, char was, char becomes) {
    std::string bytes = testing_support::readBytes(file_);
    std::size_t at = bytes.find(was, from);
    ASSERT_NE(at, std::string::npos);
    bytes[at] = becomes;
    ASSERT_TRUE(testing_support::noFault(writeFileAtomically(file_.string(), bytes)));
  }

  std::filesystem::path file_ = recordingFile("run-recording-test");
  int recordedLetters_ = 0, replayedLetters_ = 0;
};

TEST_F(RunRecordingTest, TheReplayMatchesEveryCheck) {
  EXPECT_EQ(replay(), "Replay matched: 240 frames, 4 checks of the scene");
  EXPECT_EQ(recordedLetters_, 8);
  EXPECT_EQ(replayedLetters_, 8) << "the replay starts from the recorded store";
}

std::string floatBytes(float f) {
  std::string bytes(4, '\0');
  std::memcpy(bytes.data(), &f, 4);
  return bytes;
}

TEST_F(RunRecordingTest, AChangedInputByteIsNamedAtTheNextCheck) {
  // The press of frame 11: the pointer's move to (100, 100), then the press (kind 3, button 0).
  std::string press = std::string("\x02\x00", 2) + floatBytes(100) + floatBytes(100) + std::string("\x03\x00", 2);
  std::size_t at = testing_support::readBytes(file_).find(press);
  ASSERT_NE(at, std::string::npos);
  changeByte(at + 10, '\x03', '\x04');  // a release instead: the drag never starts
  EXPECT_EQ(replay(), "Replay diverged at frame 60: object 'Follower' differs (its name, transform or rectangle)");
}

TEST_F(RunRecordingTest, AChangedKeyIsNamedByTheActiveFlagItLeftAlone) {
  // Space let go in frame 171: a frame with one event, a key up (kind 1) of code 32 (varint 0x40).
  std::size_t at = testing_support::readBytes(file_).find(std::string("\x04\x01\x01\x40", 4));
  ASSERT_NE(at, std::string::npos);
  changeByte(at + 3, '\x40', '\x42');  // "!" let go instead: Space stays down, the shadow hidden
  EXPECT_EQ(replay(), "Replay diverged at frame 180: object 'Follower/Shadow' is inactive but was active");
}

TEST_F(RunRecordingTest, ARecordingThisProgramCannotReplayIsRefusedWithOneLine) {
  const std::string name = file_.string();
  EXPECT_EQ(replay("gallery"), name + " is a recording of 'tester', not of 'gallery'");

  Harness h;
  RecordingHeader header = testing_support::recordingHeader(h, "tester", "Built");
  header.buildIdentity = "0123456789ab";
  ASSERT_TRUE(testing_support::noFault(writeFileAtomically(name, RecordingWriter(header).finish())));
  EXPECT_EQ(replay(), name + " was recorded by build 0123456789ab; this is build " + buildIdentity() +
                          ", and a replay needs the build that recorded it");

  header = testing_support::recordingHeader(h, "tester", "Built");
  header.screenSize = {720, 1280};
  ASSERT_TRUE(testing_support::noFault(writeFileAtomically(name, RecordingWriter(header).finish())));
  EXPECT_EQ(replay(), name + " was recorded on a 720x1280 screen; this program's is 1080x1920");

  std::filesystem::remove(file_);
  EXPECT_EQ(replay(), name + " cannot be read");
}

// The writer and the reader agree on what a recording may hold: a store text far longer than
// any line, and the longest names and typed texts, record and replay.
TEST(RunRecordingLimits, AStoreTextOfSeventyThousandBytesRecordsAndReplays) {
  const std::filesystem::path file = recordingFile("long-store-text");
  const std::string note(70000, 'n');
  {
    Harness h;
    h.engine().store().setString("Note", note);
    RunRecorder recorder(h.engine(), testing_support::recordingHeader(h, "tester", "Built"), file);
    buildFollower(h);
    recordFrames(h, recorder, 120, [&](int frame) {
      if (frame == 30) h.engine().input().typeText(std::string(5000, 'x'));
    });
    ASSERT_TRUE(testing_support::noFault(recorder.save()));
  }
  Harness h;
  EXPECT_EQ(replayInto(h, file, "tester", [&] { return buildFollower(h); }),
            "Replay matched: 120 frames, 2 checks of the scene");
  EXPECT_EQ(h.engine().store().getString("Note"), note);
  EXPECT_EQ(h.engine().store().getInt("Letters"), 5000);
  std::filesystem::remove(file);
}

// A frame time that no recording holds (NaN) is refused when the run is saved, in one line and
// with no file, rather than written into a recording that could not be read.
TEST(RunRecordingLimits, WhatTheReaderWouldRefuseIsNeverWritten) {
  const std::filesystem::path file = recordingFile("refused");
  Harness h;
  RunRecorder recorder(h.engine(), testing_support::recordingHeader(h, "tester", "Built"), file);
  buildFollower(h);
  recorder.beforeFrame(1.0 / 60.0);
  h.step();
  recorder.beforeFrame(std::nan(""));
  h.step();
  testing_support::LogCapture log;
  const Fault saved = recorder.save();
  EXPECT_EQ(saved.message(), file.string() + ": cannot record the run: frame 2 has the frame time nan");
  EXPECT_TRUE(log.lines().empty()) << "the program tells it";
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace engine
