// A recording read from arbitrary bytes: it is refused with one line naming the file, or it reads,
// and then the writer takes what was read, and reading that again gives the same header, store,
// frames, input, text and digests, bit for bit.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Recording.h"

namespace {

// Aborting is what makes the fuzzer keep the input as a failure; returning would let it pass.
void fault(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// Compares bytes, since == calls a NaN unequal to itself and 0.0 equal to -0.0. T should have no
// padding, whose bytes may differ between equal values.
template <class T>
bool sameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool sameEvent(const engine::InputEvent& a, const engine::InputEvent& b) {
  return a.kind == b.kind && a.code == b.code && sameBits(a.position, b.position);
}

// The float alternative alone needs its bits compared. The index check comes first, so
// std::get<float>(b) can't throw.
bool sameValue(const engine::StoreValue& a, const engine::StoreValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a)) return sameBits(*f, std::get<float>(b));
  return a == b;
}

bool sameHeader(const engine::RecordingHeader& a, const engine::RecordingHeader& b) {
  if (a.program != b.program || a.firstScene != b.firstScene || a.seed != b.seed ||
      a.buildIdentity != b.buildIdentity || !sameBits(a.screenSize, b.screenSize) || a.windowed != b.windowed ||
      a.store.size() != b.store.size())
    return false;
  // The store sizes are known to be equal by now, so one index serves both.
  for (std::size_t i = 0; i < a.store.size(); ++i)
    if (a.store[i].key != b.store[i].key || !sameValue(a.store[i].value, b.store[i].value)) return false;
  return true;
}

// Replays a recording into a writer in frame order: each frame with its slice of the shared events
// and text, then the digests of its checkpoint, if it has one.
std::string rewritten(const engine::Recording& r) {
  engine::RecordingWriter writer(r.header);
  std::vector<engine::InputEvent> events;
  std::vector<std::uint32_t> digests;
  for (const engine::Recording::Frame& f : r.frames) {
    // A frame holds a start and a count: with firstEvent 5 and eventCount 3 this copies events 5,
    // 6 and 7.
    events.assign(r.events.begin() + f.firstEvent, r.events.begin() + f.firstEvent + f.eventCount);
    writer.frame(f.dt, events, std::string_view(r.text).substr(f.textStart, f.textLength));
    // A negative index marks a frame without a checkpoint.
    if (f.checkpoint < 0) continue;
    const engine::Recording::Checkpoint& c = r.checkpoints[static_cast<std::size_t>(f.checkpoint)];
    digests.assign(r.digests.begin() + c.first, r.digests.begin() + c.first + c.count);
    writer.checkpoint(digests);
  }
  std::string bytes = writer.finish();
  if (writer.fault()) fault("the writer refuses what the reader took");
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto read = engine::readRecording(bytes, "run.rec");
  if (!read) {
    const std::string& message = read.fault().message();
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    if (message.rfind("run.rec ", 0) != 0 || message.find('\n') != std::string::npos) fault("a refusal that is not one line naming the file");
    return 0;
  }
  const engine::Recording& first = *read;
  auto again = engine::readRecording(rewritten(first), "again.rec");
  if (!again) fault("what was read, written again, does not read");
  const engine::Recording& second = *again;
  // Beyond comparing, the equal sizes let the loops below index both recordings with one counter.
  if (second.frames.size() != first.frames.size() || second.events.size() != first.events.size() ||
      second.text != first.text || second.digests != first.digests ||
      second.checkpoints.size() != first.checkpoints.size())
    fault("a recording written again reads differently");
  if (!sameHeader(first.header, second.header)) fault("a header written again reads differently");
  for (std::size_t i = 0; i < first.frames.size(); ++i) {
    const engine::Recording::Frame &a = first.frames[i], &b = second.frames[i];
    if (!sameBits(a.dt, b.dt)) fault("a frame time changed");
    // Lengths are enough here: the whole text has been compared above, and the events follow one
    // by one below.
    if (a.eventCount != b.eventCount || a.textLength != b.textLength || a.checkpoint != b.checkpoint)
      fault("a frame changed");
  }
  for (std::size_t i = 0; i < first.events.size(); ++i)
    if (!sameEvent(first.events[i], second.events[i])) fault("an input event changed");
  return 0;
}
