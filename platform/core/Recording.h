// The recording of a run, to replay it exactly: a header (format version, program, first scene,
// seed, build identity, screen size, the store's values at the start), then frame by frame the
// frame time and the input fed to the engine, and every kCheckpointFrames frames the scene's
// digests (SceneDigest.h) to check a replay against. Recording.cpp describes the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Fault.h"
#include "platform/core/Input.h"
#include "platform/core/Math.h"
#include "platform/core/store/StoreValue.h"

namespace engine {

inline constexpr std::uint16_t kRecordingFormatVersion = 1;
inline constexpr long kCheckpointFrames = 60;

// What a recording may hold. The reader refuses more and the writer will not write more, so that
// whatever one writes the other reads, and a hostile file costs a few hundred MiB at most.
struct RecordingLimits {
  static constexpr std::uintmax_t kBytes = std::uintmax_t{16} << 20;  // some twenty hours of headless play
  static constexpr std::size_t kFrames = std::size_t{1} << 22;       // nineteen hours at 60 a second
  static constexpr std::size_t kEvents = std::size_t{1} << 22;
  static constexpr std::size_t kStoreValues = std::size_t{1} << 16;
  static constexpr std::size_t kDigestsAtOnce = std::size_t{1} << 20;  // a scene's objects and store values
  static constexpr std::size_t kDigests = std::size_t{1} << 24;
  static constexpr double kLongestFrame = 1e6;  // seconds; frame times lie from 0 up to this
};

struct RecordingHeader {
  std::string program;
  std::string firstScene;
  std::uint64_t seed = 1;
  std::string buildIdentity;
  Vec2 screenSize;
  bool windowed = false;          // programs may set themselves up differently in a window
  std::vector<StoreEntry> store;  // the persistent store when the run began
};

// Writes what readRecording reads back bit for bit, frame times and floats included. What the
// limits or the format cannot hold (a frame time that is NaN or negative, too many frames) is a
// fault: the writer stops there, and fault() says why in one line.
class RecordingWriter {
 public:
  explicit RecordingWriter(const RecordingHeader& header);

  // One frame: its frame time and what was fed to the engine before it.
  void frame(double dt, const std::vector<InputEvent>& events, std::string_view text);
  // The scene's digests at the end of the last frame.
  void checkpoint(const std::vector<std::uint32_t>& digests);
  long frames() const { return frames_; }
  // The whole file, closed with the number of frames.
  std::string finish();
  // Why the recording cannot be read back; no fault while it can.
  const Fault& fault() const { return fault_; }

 private:
  void refuse(std::string why);

  std::string bytes_;
  long frames_ = 0;
  std::size_t events_ = 0, digests_ = 0;
  bool checkpointed_ = false;  // digests follow the last frame
  double lastDt_ = 0;
  std::vector<std::uint32_t> lastDigests_;
  Fault fault_;
};

struct Recording {
  struct Frame {
    double dt = 0;
    std::uint32_t firstEvent = 0, eventCount = 0;  // in `events`
    std::uint32_t textStart = 0, textLength = 0;   // in `text`
    std::int32_t checkpoint = -1;                   // in `checkpoints`, after this frame
  };
  struct Checkpoint {
    std::uint32_t first = 0, count = 0;  // in `digests`
  };
  RecordingHeader header;
  std::vector<Frame> frames;
  std::vector<InputEvent> events;
  std::string text;
  std::vector<Checkpoint> checkpoints;
  std::vector<std::uint32_t> digests;
};

// The recording in `bytes`, or one line naming `file` and what is wrong with it.
Result<Recording> readRecording(std::string_view bytes, const std::string& file);

}  // namespace engine
