// A recording read from arbitrary bytes: it is refused with one line naming the file, or it reads,
// and then writing what was read and reading that again gives the same frames, input and digests.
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

// Aborting makes the fuzzer record the input as a crash. The call does not return, so the checks
// below go on without an else branch.
void fault(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// The position is compared by its bytes, so a NaN coordinate equals itself, and a zero that turned
// into minus zero counts as a change.
bool sameEvent(const engine::InputEvent& a, const engine::InputEvent& b) {
  return a.kind == b.kind && a.code == b.code && std::memcmp(&a.position, &b.position, sizeof a.position) == 0;
}

// Passes a parsed recording back through the writer in its own order. Events, text and digests lie
// in arrays shared by the whole recording, and each frame names its slice by start and length.
std::string rewritten(const engine::Recording& r) {
  engine::RecordingWriter writer(r.header);
  std::vector<engine::InputEvent> events;
  std::vector<std::uint32_t> digests;
  for (const engine::Recording::Frame& f : r.frames) {
    events.assign(r.events.begin() + f.firstEvent, r.events.begin() + f.firstEvent + f.eventCount);
    writer.frame(f.dt, events, std::string_view(r.text).substr(f.textStart, f.textLength));
    // A negative index marks a frame without a checkpoint. The others write theirs straight after
    // the frame it belongs to.
    if (f.checkpoint < 0) continue;
    const engine::Recording::Checkpoint& c = r.checkpoints[static_cast<std::size_t>(f.checkpoint)];
    digests.assign(r.digests.begin() + c.first, r.digests.begin() + c.first + c.count);
    writer.checkpoint(digests);
  }
  return writer.finish();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto read = engine::readRecording(bytes, "run.rec");
  if (const std::string* message = std::get_if<std::string>(&read)) {
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    if (message->rfind("run.rec ", 0) != 0 || message->find('\n') != std::string::npos) fault("a refusal that is not one line naming the file");
    return 0;
  }
  const engine::Recording& first = std::get<engine::Recording>(read);
  auto again = engine::readRecording(rewritten(first), "again.rec");
  if (!std::holds_alternative<engine::Recording>(again)) fault("what was read, written again, does not read");
  const engine::Recording& second = std::get<engine::Recording>(again);
  // The sizes are compared first because the loops below index both recordings with the range of
  // the first.
  if (second.frames.size() != first.frames.size() || second.events.size() != first.events.size() ||
      second.text != first.text || second.digests != first.digests || second.header.program != first.header.program ||
      second.header.store.size() != first.header.store.size())
    fault("a recording written again reads differently");
  for (std::size_t i = 0; i < first.frames.size(); ++i)
    if (std::memcmp(&first.frames[i].dt, &second.frames[i].dt, sizeof(double)) != 0) fault("a frame time changed");
  for (std::size_t i = 0; i < first.events.size(); ++i)
    if (!sameEvent(first.events[i], second.events[i])) fault("an input event changed");
  return 0;
}
