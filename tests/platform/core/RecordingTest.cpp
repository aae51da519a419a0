// The recording file: what the writer writes the reader gives back, and every damaged, truncated
// or foreign file is refused with one line.
#include "platform/core/Recording.h"

#include <gtest/gtest.h>

#include "platform/core/SceneDigest.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace engine {
namespace {

RecordingHeader sampleHeader() {
  return {"rebound", "Game", 42, "abc123", {1080, 1920}, true, {{"Best", 17}, {"Name", std::string("Ann")}, {"Volume", 0.5f}}};
}

// Three frames: a mouse press at a window frame time, the same time again with a key and text,
// then an exact time with touches and the digests; and digests that change in one place.
std::string sampleFile() {
  // Each checkpoint belongs to the frame written just before it, so the frames with index 2 and 3
  // carry digests and the first two carry none.
  RecordingWriter w(sampleHeader());
  using K = InputEvent::Kind;
  w.frame(0.016667, {{K::MouseMove, 0, {10.5f, 20.25f}}, {K::MouseDown, 0, {}}}, "");
  w.frame(0.016667, {{K::KeyDown, 97, {}}}, "añ");
  // This double has more digits than 0.016667, so a reader that gave back only six decimals would
  // fail the exact comparison of frame times.
  w.frame(1.0 / 60.0, {{K::TouchDown, 3, {1, 2}}, {K::Wheel, 0, {0, -1}}, {K::TouchUp, -5, {3, 4}}}, "");
  w.checkpoint({1, 2, 3 | kActiveDigestBit, 4});
  w.frame(1.0 / 60.0, {}, "");
  // Against the checkpoint before it the second digest goes from 2 to 9 and the fourth is gone, so
  // reading it back covers both a changed value and a shorter list.
  w.checkpoint({1, 9, 3 | kActiveDigestBit});
  return w.finish();
}

TEST(Recording, ReadsBackWhatWasWritten) {
  auto read = readRecording(sampleFile(), "run.rec");
  ASSERT_TRUE(read) << read.fault().message();
  const Recording& r = *read;
  const RecordingHeader& h = r.header;
  EXPECT_EQ(h.program, "rebound");
  EXPECT_EQ(h.firstScene, "Game");
  EXPECT_EQ(h.seed, 42u);
  EXPECT_EQ(h.buildIdentity, "abc123");
  EXPECT_EQ(h.screenSize, (Vec2{1080, 1920}));
  EXPECT_TRUE(h.windowed);
  ASSERT_EQ(h.store.size(), 3u);
  EXPECT_EQ(h.store[0].value, StoreValue(17));
  EXPECT_EQ(h.store[1].value, StoreValue(std::string("Ann")));
  EXPECT_EQ(h.store[2].value, StoreValue(0.5f));

  ASSERT_EQ(r.frames.size(), 4u);
  EXPECT_EQ(r.frames[0].dt, 0.016667);
  EXPECT_EQ(r.frames[1].dt, 0.016667);
  EXPECT_EQ(r.frames[2].dt, 1.0 / 60.0);
  EXPECT_EQ(r.frames[3].dt, 1.0 / 60.0);
  // The events of all frames lie in one list in the order written: 2 from the first frame, 1 from
  // the second and 3 from the third. Index 2 is therefore the key press and index 5 the last
  // touch.
  ASSERT_EQ(r.events.size(), 6u);
  EXPECT_EQ(r.events[0].position, (Vec2{10.5f, 20.25f}));
  EXPECT_EQ(r.events[2].code, 97);
  EXPECT_EQ(r.events[5].kind, InputEvent::Kind::TouchUp);
  EXPECT_EQ(r.events[5].code, -5);
  EXPECT_EQ(r.events[5].position, (Vec2{3, 4}));
  // A frame keeps no text of its own, only a start and a length in bytes into the text shared by
  // the whole recording.
  EXPECT_EQ(r.text.substr(r.frames[1].textStart, r.frames[1].textLength), "añ");

  // A frame without digests has -1 here; otherwise the number is an index into the checkpoints, so
  // the fourth frame points at index 1.
  EXPECT_EQ(r.frames[0].checkpoint, -1);
  ASSERT_EQ(r.checkpoints.size(), 2u);
  ASSERT_EQ(r.frames[3].checkpoint, 1);
  const Recording::Checkpoint& second = r.checkpoints[1];
  // The digests of all checkpoints share one array, and first and count mark the part that belongs
  // to this one.
  std::vector<std::uint32_t> digests(r.digests.begin() + second.first, r.digests.begin() + second.first + second.count);
  EXPECT_EQ(digests, (std::vector<std::uint32_t>{1, 9, 3 | kActiveDigestBit}));
}

TEST(Recording, ReadsTheDigestsOfAnEmptyScene) {
  RecordingWriter w(sampleHeader());
  w.frame(0.5, {}, "");
  // An empty list of digests is still a checkpoint, with a count of 0, and must not read back as a
  // frame that has none.
  w.checkpoint({});
  auto read = readRecording(w.finish(), "run.rec");
  ASSERT_TRUE(read) << read.fault().message();
  ASSERT_EQ(read->checkpoints.size(), 1u);
  EXPECT_EQ(read->checkpoints[0].count, 0u);
}

// Every frame time the reader takes comes back bit for bit, the sign of zero included.
TEST(Recording, FrameTimesReadBackBitForBit) {
  // kLongestFrame itself is refused, as the writer's cases show, so the double just below it is
  // the longest time that can be recorded. The zeros alternate in sign so that a zero taken for a
  // repeat of the one before it would be noticed.
  const double times[] = {-0.0, 0.0, -0.0, 1.0 / 60, 0.016667, std::numeric_limits<double>::denorm_min(),
                          std::nextafter(RecordingLimits::kLongestFrame, 0.0), 999999.999999, 1e-7};
  RecordingWriter w(sampleHeader());
  for (double dt : times) w.frame(dt, {}, "");
  const std::string bytes = w.finish();
  ASSERT_EQ(w.fault().message(), "");
  auto read = readRecording(bytes, "run.rec");
  ASSERT_TRUE(read) << read.fault().message();
  const Recording& r = *read;
  ASSERT_EQ(r.frames.size(), std::size(times));
  // The bits are compared because == holds -0.0 and 0.0 to be equal and would miss a lost sign.
  for (std::size_t i = 0; i < std::size(times); ++i)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(r.frames[i].dt), std::bit_cast<std::uint64_t>(times[i])) << times[i];
}

// What the reader refuses the writer does not write: it stops at the first such thing and says why.
TEST(Recording, TheWriterRefusesWhatTheReaderWould) {
  struct Case {
    const char* what;
    std::function<void(RecordingWriter&)> write;
    std::string fault;
  };
  const Case cases[] = {
      {"a NaN frame time", [](RecordingWriter& w) { w.frame(std::nan(""), {}, ""); },
       "cannot record the run: frame 1 has the frame time nan"},
      {"a negative frame time",
       [](RecordingWriter& w) {
         // The good frame comes first to show that the message counts frames from 1 and names the
         // bad one, here frame 2.
         w.frame(1.0 / 60, {}, "");
         w.frame(-0.5, {}, "");
       },
       "cannot record the run: frame 2 has the frame time -0.500000"},
      {"a frame time of a million seconds", [](RecordingWriter& w) { w.frame(RecordingLimits::kLongestFrame, {}, ""); },
       "cannot record the run: frame 1 has the frame time 1000000.000000"},
      {"digests before the first frame", [](RecordingWriter& w) { w.checkpoint({1, 2}); },
       "cannot record the run: digests that follow no frame of their own"},
      {"digests of more objects than a recording holds at once",
       [](RecordingWriter& w) {
         w.frame(1.0 / 60, {}, "");
         // One digest past the limit, after a valid frame, so that the size is the only thing left
         // to refuse.
         w.checkpoint(std::vector<std::uint32_t>(RecordingLimits::kDigestsAtOnce + 1, 7));
       },
       "cannot record the run: it has more digests of the scene than a recording may hold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingWriter w(sampleHeader());
    c.write(w);
    // The fault must still be the first one after a valid frame and finish(), so a caller may
    // write a whole run and look at fault() once at the end.
    w.frame(1.0 / 60, {}, "");  // nothing more is written after a fault
    w.finish();
    EXPECT_EQ(w.fault().message(), c.fault);
  }
}

std::string withVersion(std::string bytes, std::uint16_t version) {
  // The version is the two bytes at offset 8, copied in the byte order of the machine. That is
  // also why a file cut to 9 bytes ends inside its version.
  std::memcpy(bytes.data() + 8, &version, 2);
  return bytes;
}

TEST(Recording, RefusesABadFileWithOneLine) {
  const std::string good = sampleFile();
  struct Case {
    const char* what;
    std::string bytes;
    std::string message;
  };
  std::string trailing = good + "x";
  RecordingHeader oddKey = sampleHeader();
  // The line break in the key would split the message in two if the reader quoted the key, so the
  // expected message names the value by its number instead.
  oddKey.store = {{"Be\nst", 1}};
  std::string unknownKind = RecordingWriter(oddKey).finish();
  // The search finds the start of the key, and its 5 characters put the kind byte right behind it.
  // The \x01 in the pattern is the kind of an integer value, which the next line turns into 9.
  std::size_t kind = unknownKind.find("Be\nst\x01") + 5;
  unknownKind[kind] = '\x09';
  // The closing record is the last two bytes, so the unknown byte goes in before them, where the
  // reader expects another record. Its value 0x20 is the 32 in the message. The position reported
  // is the one after the byte just read: the byte sits at size - 2 and the message says size - 1.
  std::string unknownRecord = good.substr(0, good.size() - 2) + "\x20" + good.substr(good.size() - 2);
  const Case cases[] = {
      {"empty", "", "run.rec is not a recording of a run"},
      {"another kind of file", "\x89PNG\r\n\x1a\n0000", "run.rec is not a recording of a run"},
      {"another format version", withVersion(good, 2), "run.rec is a recording of format version 2; this program reads version 1"},
      {"cut inside the version", good.substr(0, 9), "run.rec is truncated: it ends inside its header"},
      {"cut inside the header", good.substr(0, 20), "run.rec is truncated: it ends inside its header"},
      {"cut before its closing record", good.substr(0, good.size() - 2),
       "run.rec is truncated: it ends after frame 4 without its closing record"},
      {"cut inside its closing record", good.substr(0, good.size() - 1),
       "run.rec is truncated: it ends after frame 4 without its closing record"},
      {"bytes after its end", trailing, "run.rec is damaged at byte " + std::to_string(good.size()) + ": bytes follow its closing record"},
      {"a store value of an unknown kind, its key across lines", unknownKind,
       "run.rec is damaged at byte " + std::to_string(kind + 1) + ": store value 1 has an unknown kind 9"},
      {"an unknown record", unknownRecord,
       "run.rec is damaged at byte " + std::to_string(good.size() - 1) + ": unknown record 32"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto read = readRecording(c.bytes, "run.rec");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.fault().message(), c.message);
  }
}

// Every prefix and every single changed byte of a good file reads or is refused; nothing crashes.
TEST(Recording, NoCutOrChangedByteCrashesTheReader) {
  const std::string good = sampleFile();
  // The length stops short of the full size, so no prefix holds the whole closing record and each
  // one has to be refused.
  for (std::size_t length = 0; length < good.size(); ++length) {
    auto read = readRecording(good.substr(0, length), "run.rec");
    ASSERT_FALSE(read) << length;
    EXPECT_EQ(read.fault().message().find('\n'), std::string::npos);
  }
  for (std::size_t at = 0; at < good.size(); ++at)
    for (int bit = 0; bit < 8; ++bit) {
      std::string changed = good;
      // Flips one bit at a time, which gives eight variants of each byte. Some still read, for
      // instance when only a digest changes, so success is allowed and only the message of a
      // refusal is checked.
      changed[at] = static_cast<char>(changed[at] ^ (1 << bit));
      auto read = readRecording(changed, "run.rec");
      if (!read) {
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the message begins with the file's name.
        EXPECT_EQ(read.fault().message().rfind("run.rec ", 0), 0u) << read.fault().message();
      }
    }
}

}  // namespace
}  // namespace engine
