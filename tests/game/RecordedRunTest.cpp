// A run of the autoplay bot, recorded and replayed headless: every check of the scene matches, and
// an input byte changed in the file is caught and named.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/AutoplayBot.h"
#include "platform/app/Harness.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/store/KeyValueStore.h"
#include "tests/support/NoFault.h"
#include "tests/support/RecordedRun.h"

using namespace engine;
using namespace testing_support;

namespace {

class RecordedBotRun : public ::testing::Test {
 protected:
  void SetUp() override {
    Harness h;
    h.engine().store().setInt("Best", 4);  // the replay must start from the same best score
    RunRecorder recorder(h.engine(), recordingHeader(h, "rebound", "Game"), file_);
    ASSERT_TRUE(h.load("Game"));
    rebound::AutoplayBot bot(5);
    recordFrames(h, recorder, 60 * 80, [&](int) { bot.beforeFrame(h.engine()); });
    ASSERT_TRUE(testing_support::noFault(recorder.save()));
    ASSERT_GE(bot.summary().runScores.size(), 1u) << "the bot finished a run";
  }
  void TearDown() override { std::filesystem::remove(file_); }

  std::string replay() {
    Harness h;
    return replayInto(h, file_, "rebound", [&] { return h.load("Game"); });
  }

  std::filesystem::path file_ = recordingFile("recorded-bot-run");
};

TEST_F(RecordedBotRun, ReplaysHeadlessMatchingEveryCheck) {
  EXPECT_EQ(replay(), "Replay matched: 4800 frames, 80 checks of the scene");
}

TEST_F(RecordedBotRun, AChangedInputByteIsCaughtAndNamed) {
  // The bot's first tap, on Play: the last of its frame's events is the press (kind 3, button 0)
  // and the frame after it holds the release (kind 4).
  std::string bytes = readBytes(file_);
  std::size_t press = bytes.find(std::string("\x03\x00\x04\x01\x04\x00", 6));
  ASSERT_NE(press, std::string::npos);
  bytes[press] = '\x01';  // a key let go instead of the press: Play is never pressed
  ASSERT_TRUE(testing_support::noFault(writeFileAtomically(file_.string(), bytes)));
  std::string line = replay();
  EXPECT_EQ(line.rfind("Replay diverged at frame ", 0), 0u) << line;
  EXPECT_NE(line.find(": object 'Canvas/"), std::string::npos) << line;
}

}  // namespace
