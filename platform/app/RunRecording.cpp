/*
 * Records a run as frame times, input and periodic digests of the scene, and replays it to check
 * that the same things happen. The recorder brackets each engine step with beforeFrame() and
 * afterFrame(), then save() writes the file. The replayer is opened from such a file, restores the
 * store and brackets the steps in the same way. Its next_ moves on only in afterFrame(), so the
 * two calls must come in pairs.
 */
#include "platform/app/RunRecording.h"

#include <optional>
#include <sstream>

#include "platform/core/AtomicFile.h"
#include "platform/core/InputFile.h"
#include "platform/core/Log.h"
#include "platform/core/SceneDigest.h"
#include "platform/core/store/KeyValueStore.h"

namespace engine {
namespace {

// Fills the header before the writer is constructed with it, so the recording starts with the
// store's values from before the run.
RecordingHeader withStore(RecordingHeader header, const KeyValueStore& store) {
  store.entries(header.store);
  return header;
}

// Text from a file, short enough for a line of the log (which writes out its control characters).
std::string shown(std::string_view text) { return std::string(text.substr(0, 80)); }

// The screens a program of that design shows: the design grown along one side to a window's shape.
bool grownFrom(Vec2 screen, Vec2 design) {
  // One side must equal the design's exactly and the other may not be smaller: for 1080 x 1920,
  // 1080 x 2340 passes and 1000 x 1920 does not.
  return (screen.x == design.x && screen.y >= design.y) || (screen.y == design.y && screen.x >= design.x);
}

std::string screenText(Vec2 size) {
  std::ostringstream s;
  s << size.x << "x" << size.y;
  return s.str();
}

}  // namespace

RunRecorder::RunRecorder(Engine& engine, RecordingHeader header, std::filesystem::path file)
    : engine_(engine), file_(std::move(file)), writer_(withStore(std::move(header), engine.store())) {}

// Only reads the fed input, which stays in place for the engine's own step.
void RunRecorder::beforeFrame(double dt) {
  const InputState& input = engine_.input();
  writer_.frame(dt, input.fedEvents(), input.fedText());
}

void RunRecorder::afterFrame() {
  // beforeFrame() has already counted this frame, so the first checkpoint falls after frame
  // kCheckpointFrames. Without an active scene there is nothing to digest and that checkpoint is
  // left out.
  if (writer_.frames() % kCheckpointFrames != 0 || !engine_.scenes().hasActive()) return;
  digestState(engine_.scene(), engine_.store(), digests_);
  writer_.checkpoint(digests_);
}

Fault RunRecorder::save() {
  long frames = writer_.frames();
  std::string bytes = writer_.finish();
  // Checked before writing, so a recording that failed never replaces a file.
  if (writer_.fault()) return Fault(file_.string() + ": " + writer_.fault().message());
  if (Fault fault = writeFileAtomically(file_.string(), bytes)) return fault;
  log("Recorded " + std::to_string(frames) + " frames in " + file_.string() + " (" + std::to_string(bytes.size()) +
      " bytes)");
  return {};
}

Result<std::unique_ptr<RunReplayer>> RunReplayer::open(const std::filesystem::path& file, const std::string& program,
                                                       Vec2 screenSize) {
  const Result<std::string> bytes = readInputFile(file, RecordingLimits::kBytes);
  if (!bytes) return Fault(file.string() + " " + bytes.fault().message());
  Result<Recording> recording = readRecording(*bytes, file.string());
  if (!recording) return recording.fault();
  const RecordingHeader& h = recording->header;
  // Program, build and screen are checked in this order and the first mismatch is the one
  // reported. Text taken from the file is cut by shown() before it enters a message.
  if (h.program != program)
    return Fault(file.string() + " is a recording of '" + shown(h.program) + "', not of '" + program + "'");
  if (h.buildIdentity != buildIdentity())
    return Fault(file.string() + " was recorded by build " + shown(h.buildIdentity) + "; this is build " +
                 buildIdentity() + ", and a replay needs the build that recorded it");
  if (!grownFrom(h.screenSize, screenSize))
    return Fault(file.string() + " was recorded on a " + screenText(h.screenSize) + " screen; this program's is " +
                 screenText(screenSize));
  return std::unique_ptr<RunReplayer>(new RunReplayer(*std::move(recording)));
}

void RunReplayer::restoreStore(Engine& engine) const {
  KeyValueStore& store = engine.store();
  // Keys that the recording lacks must not survive, as the scene could read them and diverge.
  store.clear();
  for (const StoreEntry& entry : recording_.header.store) {
    if (const int* i = std::get_if<int>(&entry.value)) store.setInt(entry.key, *i);
    else if (const float* f = std::get_if<float>(&entry.value)) store.setFloat(entry.key, *f);
    else if (const std::string* s = std::get_if<std::string>(&entry.value)) store.setString(entry.key, *s);
  }
}

// Call only while finished() is false: next_ is used as an index unchecked.
double RunReplayer::beforeFrame(Engine& engine) {
  const Recording::Frame& frame = recording_.frames[next_];
  InputState& input = engine.input();
  // Live input goes first, so that the frame sees the recorded events alone.
  input.dropFed();
  // All frames share one event list: firstEvent 10 with eventCount 3 feeds events 10, 11 and 12.
  for (std::uint32_t i = 0; i < frame.eventCount; ++i) input.feed(recording_.events[frame.firstEvent + i]);
  input.typeText(std::string_view(recording_.text).substr(frame.textStart, frame.textLength));
  return frame.dt;
}

bool RunReplayer::afterFrame(Engine& engine) {
  // After the increment next_ is the frame's number counted from one, as the divergence message
  // gives it.
  const Recording::Frame& frame = recording_.frames[next_++];
  // A negative index marks a frame without a checkpoint, which passes unchecked.
  if (frame.checkpoint < 0) return true;
  const Recording::Checkpoint& checkpoint = recording_.checkpoints[static_cast<std::size_t>(frame.checkpoint)];
  const std::uint32_t* recorded = recording_.digests.data() + checkpoint.first;
  digestState(engine.scene(), engine.store(), digests_);
  ++checks_;
  std::size_t common = std::min<std::size_t>(checkpoint.count, digests_.size());
  std::size_t first = 0;
  while (first < common && recorded[first] == digests_[first]) ++first;
  // Equal needs the same length too. With 5 digests recorded and 4 now, all alike, `first` stops
  // at 4 and the scene has fewer objects; with 4 recorded and 5 now, digest 4 is the one not
  // recorded.
  if (first == common && checkpoint.count == digests_.size()) return true;
  std::string what = first >= digests_.size() ? "the scene has fewer objects than recorded"
                     : first >= checkpoint.count
                         ? describeDigest(engine.scene(), engine.store(), first) + " was not in the recorded scene"
                         : describe(engine, first, recorded[first]);
  divergence_ = "Replay diverged at frame " + std::to_string(next_) + ": " + what;
  // An object added or lost midway shifts the digests after it, so the object named may only be
  // the first one shifted; the counts help to tell.
  if (checkpoint.count != digests_.size())
    divergence_ += " (the recording holds " + std::to_string(checkpoint.count) + " objects and store values, the replay " +
                   std::to_string(digests_.size()) + ")";
  return false;
}

std::string RunReplayer::describe(Engine& engine, std::size_t index, std::uint32_t recorded) const {
  std::string name = describeDigest(engine.scene(), engine.store(), index);
  // Relies on the wording of describeDigest(); store values are told apart here because the active
  // bit is read only for objects.
  if (name.rfind("store value", 0) == 0) return name + " differs";
  // The active state has its own bit in the digest, so a change of it can be named; other changes
  // only show as a different number.
  bool wasActive = recorded & kActiveDigestBit, isActive = digests_[index] & kActiveDigestBit;
  if (wasActive != isActive)
    return name + " is " + (isActive ? "active" : "inactive") + " but was " + (wasActive ? "active" : "inactive");
  return name + " differs (its name, transform or rectangle)";
}

std::string RunReplayer::summary() const {
  return "Replay matched: " + std::to_string(next_) + " frames, " + std::to_string(checks_) + " checks of the scene";
}

}  // namespace engine
