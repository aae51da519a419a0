// The bytes, little-endian; "varint" is 7 bits a byte, low first, and signed numbers zigzag.
//
//   "RBREPLAY" u16 version
//   string program, string first scene, u64 seed, string build identity, f32 f32 screen size,
//   u8 windowed, varint store count, each: string key, u8 kind (1 int, 2 float, 3 string), value
//   records, each opened by a tag byte:
//     0x00-0x0F  a frame. Bits 0-1: its frame time: 0 as the last frame's, 1 a varint of whole
//                microseconds, 2 an f64. Bit 2: varint count of events follows, each u8 kind,
//                signed varint code and, for pointer kinds, f32 f32 position. Bit 3: string text.
//     0x40       digests after the last frame: varint count, a bitmap of the ones that changed
//                since the last digests (bit i of byte i / 8), then a u32 for each changed one.
//     0xFF       the end: varint number of frames.
//   string: varint length, bytes.
#include "platform/core/Recording.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace engine {
namespace {

constexpr char kMagic[8] = {'R', 'B', 'R', 'E', 'P', 'L', 'A', 'Y'};
constexpr std::uint8_t kFrameTag = 0x00, kCheckpointTag = 0x40, kEndTag = 0xFF;
// The first three values share bits 0-1 of a frame tag and exclude one another; the last two are
// separate bits added to them. A frame in whole microseconds with events but no text gets 1 | 4 =
// 0x05.
constexpr std::uint8_t kSameTime = 0, kMicroseconds = 1, kExactTime = 2, kHasEvents = 4, kHasText = 8;
using Limits = RecordingLimits;

// NaN fails both tests; -0.0 passes, and is written and read as itself.
bool validFrameTime(double dt) { return dt >= 0 && dt < Limits::kLongestFrame; }

// Compares representations, so 0.0 and -0.0 differ here although == calls them equal. Replay needs
// the exact bits back.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Writer and reader both ask this whether eight bytes of position follow an event's code. Changing
// the list changes the format: a reader with another list would take position bytes for the next
// event.
bool hasPosition(InputEvent::Kind kind) {
  using K = InputEvent::Kind;
  return kind == K::MouseMove || kind == K::Wheel || kind == K::TouchDown || kind == K::TouchMove ||
         kind == K::TouchUp;
}

// ---- writing ----

class Out {
 public:
  // Appends to a string owned by the caller, so an Out holds no state of its own and a new one can
  // be made for each call.
  explicit Out(std::string& bytes) : bytes_(bytes) {}
  void byte(std::uint8_t b) { bytes_.push_back(static_cast<char>(b)); }
  void raw(const void* data, std::size_t size) { bytes_.append(static_cast<const char*>(data), size); }
  // Seven bits at a time, the high bit set on all but the last byte: 300 becomes AC 02. Zero still
  // takes one byte.
  void varint(std::uint64_t v) {
    for (; v >= 0x80; v >>= 7) byte(static_cast<std::uint8_t>(v | 0x80));
    byte(static_cast<std::uint8_t>(v));
  }
  // Zigzag moves the sign into bit 0, so small negative numbers stay short: 2 becomes 4 and -3
  // becomes 5. The shift by 63 gives all ones for a negative number and zero otherwise.
  void signedVarint(std::int64_t v) { varint((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63)); }
  template <class T>
  void fixed(T v) {
    unsigned char b[sizeof v];
    std::memcpy(b, &v, sizeof v);  // the machines we build for are little-endian
    raw(b, sizeof v);
  }
  void text(std::string_view s) {
    varint(s.size());
    raw(s.data(), s.size());
  }

 private:
  std::string& bytes_;
};

// Only a time that reads back bit for bit from whole microseconds: not -0.0, which reads as 0.
std::optional<std::uint64_t> wholeMicroseconds(double dt) {
  double us = std::round(dt * 1e6);
  // The tests run in this order because the conversion to unsigned is defined only for a value
  // already known to be neither negative, NaN nor huge. 0.02 gives 20000, which divides back to
  // the same bits and takes three bytes; 1/60 rounds to 16667, which does not, so it must be
  // stored as an f64.
  if (std::signbit(dt) || !(us <= 1e12) || !sameBits(static_cast<double>(static_cast<std::uint64_t>(us)) / 1e6, dt))
    return std::nullopt;
  return static_cast<std::uint64_t>(us);
}

// ---- reading ----

class In {
 public:
  explicit In(std::string_view bytes) : bytes_(bytes) {}
  bool atEnd() const { return at_ == bytes_.size(); }
  std::size_t offset() const { return at_; }
  // Cannot wrap, since each read checks the remaining length before it moves at_.
  std::size_t left() const { return bytes_.size() - at_; }
  bool byte(std::uint8_t& b) {
    if (atEnd()) return false;
    b = static_cast<std::uint8_t>(bytes_[at_++]);
    return true;
  }
  bool raw(void* out, std::size_t size) {
    if (size == 0) return true;  // `out` may be null then, which memcpy must not see
    if (left() < size) return false;
    std::memcpy(out, bytes_.data() + at_, size);
    at_ += size;
    return true;
  }
  // Reads at most ten bytes, enough for 64 bits; a tenth byte that still asks for another makes it
  // fail, as does running out of input.
  bool varint(std::uint64_t& v) {
    v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      std::uint8_t b = 0;
      if (!byte(b)) return false;
      v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) return true;
    }
    return false;
  }
  // Undoes the zigzag: 5 has its low bit set, so 2 is xored with -1 and gives -3.
  bool signedVarint(std::int64_t& v) {
    std::uint64_t u = 0;
    if (!varint(u)) return false;
    v = static_cast<std::int64_t>(u >> 1) ^ -static_cast<std::int64_t>(u & 1);
    return true;
  }
  template <class T>
  bool fixed(T& v) {
    return raw(&v, sizeof v);
  }
  // The length is held against the bytes that remain before anything is allocated, so a damaged
  // length cannot ask for a huge string.
  bool text(std::string& s) {
    std::uint64_t size = 0;
    if (!varint(size) || size > left()) return false;
    s.assign(bytes_.substr(at_, size));
    at_ += size;
    return true;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// Reads a whole file; each fault becomes one line.
class Reader {
 public:
  // Keeps a view of the bytes and a reference to the file name, so both must outlive the reader.
  Reader(std::string_view bytes, const std::string& file) : in_(bytes), file_(file) {}

  // The steps below report failure in two ways: false with fault_ set means damage already
  // described, false with fault_ empty means the bytes ran out. The caller of each step words the
  // second case, knowing which part was being read. It works once, as the recording is moved out.
  Result<Recording> read() {
    char magic[sizeof kMagic];
    if (!in_.raw(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0)
      return Fault(file_ + " is not a recording of a run");
    std::uint16_t version = 0;
    if (!in_.fixed(version)) return Fault(file_ + " is truncated: it ends inside its header");
    // Tested before the rest of the header, whose layout holds for this version alone.
    if (version != kRecordingFormatVersion)
      return Fault(file_ + " is a recording of format version " + std::to_string(version) +
                   "; this program reads version " + std::to_string(kRecordingFormatVersion));
    if (!header()) return fault_ ? fault_ : Fault(file_ + " is truncated: it ends inside its header");
    if (!records()) return fault_;
    return std::move(recording_);
  }

 private:
  // The offset is where reading has got to, so it lies just past the value complained of. Returns
  // false so that callers can return it directly.
  bool damaged(const std::string& what) {
    fault_ = Fault(file_ + " is damaged at byte " + std::to_string(in_.offset()) + ": " + what);
    return false;
  }
  bool truncated() {
    fault_ = Fault(file_ + " is truncated: it ends after frame " + std::to_string(recording_.frames.size()) +
                   " without its closing record");
    return false;
  }

  bool header() {
    RecordingHeader& h = recording_.header;
    std::uint8_t windowed = 0;
    std::uint64_t count = 0;
    if (!in_.text(h.program) || !in_.text(h.firstScene) || !in_.fixed(h.seed) || !in_.text(h.buildIdentity) ||
        !in_.fixed(h.screenSize.x) || !in_.fixed(h.screenSize.y) || !in_.byte(windowed) || !in_.varint(count))
      return false;
    if (windowed > 1) return damaged("the window flag is " + std::to_string(windowed));
    h.windowed = windowed == 1;
    // An entry takes more than one byte, so a count above the bytes left cannot be met, and is
    // treated as running out of input.
    if (count > in_.left()) return false;
    if (count > Limits::kStoreValues) return damaged("it holds " + std::to_string(count) + " store values, above the " +
                                                     std::to_string(Limits::kStoreValues) + " a recording may hold");
    for (std::uint64_t i = 1; i <= count; ++i) {
      StoreEntry entry;
      std::uint8_t kind = 0;
      if (!in_.text(entry.key) || !in_.byte(kind)) return false;
      if (kind == 1) {
        std::int64_t v = 0;
        if (!in_.signedVarint(v)) return false;
        // The varint carries 64 bits, so the range is tested before narrowing to int.
        if (v < INT32_MIN || v > INT32_MAX) return damaged("store value " + std::to_string(i) + " is out of range");
        entry.value = static_cast<int>(v);
      } else if (kind == 2) {
        float v = 0;
        if (!in_.fixed(v)) return false;
        entry.value = v;
      } else if (kind == 3) {
        std::string v;
        if (!in_.text(v)) return false;
        entry.value = std::move(v);
      } else {
        return damaged("store value " + std::to_string(i) + " has an unknown kind " + std::to_string(kind));
      }
      h.store.push_back(std::move(entry));
    }
    return true;
  }

  // Only the end tag finishes the loop successfully. Input that stops neatly between two records
  // is still truncated, which is how a run cut short is told from a finished one.
  bool records() {
    for (;;) {
      std::uint8_t tag = 0;
      if (!in_.byte(tag)) return truncated();
      if (tag == kEndTag) return end();
      if (tag == kCheckpointTag) {
        if (!checkpoint()) return fault_ ? false : truncated();
      } else if (tag < 0x10 && (tag & 3) != 3) {
        if (!frame(tag)) return fault_ ? false : truncated();
      } else {
        return damaged("unknown record " + std::to_string(tag));
      }
    }
  }

  bool frame(std::uint8_t tag) {
    if (recording_.frames.size() == Limits::kFrames)
      return damaged("it holds more than " + std::to_string(Limits::kFrames) + " frames");
    Recording::Frame f;
    // Stands when the tag says the time is the last frame's; the other two forms overwrite it.
    f.dt = lastDt_;
    if ((tag & 3) == kMicroseconds) {
      std::uint64_t us = 0;
      if (!in_.varint(us)) return false;
      f.dt = static_cast<double>(us) / 1e6;
    } else if ((tag & 3) == kExactTime) {
      if (!in_.fixed(f.dt)) return false;
    }
    // Tested whichever way the time was coded, since a varint or a raw f64 can hold values the
    // writer would refuse.
    if (!validFrameTime(f.dt)) return damaged("frame time " + std::to_string(f.dt));
    lastDt_ = f.dt;
    if (tag & kHasEvents) {
      std::uint64_t count = 0;
      if (!in_.varint(count)) return false;
      if (count > in_.left()) return false;
      // Written as a subtraction so that a huge count cannot overflow a sum; the events held never
      // exceed the limit, so it does not wrap.
      if (count > Limits::kEvents - recording_.events.size())
        return damaged("it holds more than " + std::to_string(Limits::kEvents) + " input events");
      // Taken before the loop below appends to the shared list: the frame owns the range from here
      // on, eventCount long.
      f.firstEvent = static_cast<std::uint32_t>(recording_.events.size());
      f.eventCount = static_cast<std::uint32_t>(count);
      for (std::uint64_t i = 0; i < count; ++i)
        if (!event()) return false;
    }
    if (tag & kHasText) {
      std::string text;
      if (!in_.text(text)) return false;
      f.textStart = static_cast<std::uint32_t>(recording_.text.size());
      f.textLength = static_cast<std::uint32_t>(text.size());
      recording_.text += text;
    }
    recording_.frames.push_back(f);
    return true;
  }

  bool event() {
    std::uint8_t kind = 0;
    std::int64_t code = 0;
    if (!in_.byte(kind)) return false;
    if (kind >= InputEvent::kKindCount) return damaged("unknown input event kind " + std::to_string(kind));
    if (!in_.signedVarint(code)) return false;
    if (code < INT32_MIN || code > INT32_MAX) return damaged("input event code " + std::to_string(code));
    InputEvent e{static_cast<InputEvent::Kind>(kind), static_cast<int>(code), {}};
    if (hasPosition(e.kind) && (!in_.fixed(e.position.x) || !in_.fixed(e.position.y))) return false;
    recording_.events.push_back(e);
    return true;
  }

  bool checkpoint() {
    if (recording_.frames.empty()) return damaged("digests before the first frame");
    // A frame's checkpoint is an index into the list of checkpoints; zero or more means this frame
    // already has one.
    if (recording_.frames.back().checkpoint >= 0) return damaged("two sets of digests after one frame");
    std::uint64_t count = 0;
    if (!in_.varint(count)) return false;
    // The bitmap alone needs a byte for every eight digests, so this bounds the count before the
    // bitmap is allocated.
    if (count / 8 > in_.left()) return false;
    if (count > Limits::kDigestsAtOnce)
      return damaged("digests of " + std::to_string(count) + " objects, above the " +
                     std::to_string(Limits::kDigestsAtOnce) + " a recording may hold at once");
    if (count > Limits::kDigests - recording_.digests.size())
      return damaged("it holds more than " + std::to_string(Limits::kDigests) + " digests");
    std::size_t n = static_cast<std::size_t>(count);
    std::vector<std::uint8_t> changed((n + 7) / 8);
    if (!in_.raw(changed.data(), changed.size())) return false;
    // Digests without a bit keep their previous value, and places new to a longer list start at
    // zero. The writer resizes its own list the same way, or the two would disagree on what
    // "unchanged" means.
    last_.resize(n, 0);
    for (std::size_t i = 0; i < n; ++i)
      if ((changed[i / 8] >> (i % 8)) & 1)
        if (!in_.fixed(last_[i])) return false;
    recording_.frames.back().checkpoint = static_cast<std::int32_t>(recording_.checkpoints.size());
    recording_.checkpoints.push_back(
        {static_cast<std::uint32_t>(recording_.digests.size()), static_cast<std::uint32_t>(n)});
    // The complete set is stored, not just the changes, so a checkpoint can be read without going
    // through earlier ones.
    recording_.digests.insert(recording_.digests.end(), last_.begin(), last_.end());
    return true;
  }

  // The frame count guards against whole records lost from the middle, which the tags alone would
  // not show.
  bool end() {
    std::uint64_t frames = 0;
    if (!in_.varint(frames)) return truncated();
    if (frames != recording_.frames.size())
      return damaged("it closes with " + std::to_string(frames) + " frames but holds " +
                     std::to_string(recording_.frames.size()));
    if (!in_.atEnd()) return damaged("bytes follow its closing record");
    return true;
  }

  In in_;
  const std::string& file_;
  Fault fault_;
  Recording recording_;
  double lastDt_ = 0;
  std::vector<std::uint32_t> last_;
};

}  // namespace

RecordingWriter::RecordingWriter(const RecordingHeader& h) {
  bytes_.reserve(1 << 18);  // a few minutes of play before the buffer first grows
  // The header is still written after a refusal, but the fault makes later calls to frame() and
  // checkpoint() do nothing.
  if (h.store.size() > Limits::kStoreValues) refuse("the store holds more values than a recording may hold");
  Out out(bytes_);
  out.raw(kMagic, sizeof kMagic);
  // The width written is that of the constant's own type, and the reader takes two bytes.
  out.fixed(kRecordingFormatVersion);
  out.text(h.program);
  out.text(h.firstScene);
  out.fixed(h.seed);
  out.text(h.buildIdentity);
  out.fixed(h.screenSize.x);
  out.fixed(h.screenSize.y);
  out.byte(h.windowed ? 1 : 0);
  out.varint(h.store.size());
  for (const StoreEntry& entry : h.store) {
    out.text(entry.key);
    // The kind numbers must match those in Reader::header().
    if (const int* i = std::get_if<int>(&entry.value)) out.byte(1), out.signedVarint(*i);
    else if (const float* f = std::get_if<float>(&entry.value)) out.byte(2), out.fixed(*f);
    else if (const std::string* s = std::get_if<std::string>(&entry.value)) out.byte(3), out.text(*s);
  }
}

// The first reason is kept, as later ones may only follow from it.
void RecordingWriter::refuse(std::string why) {
  if (!fault_) fault_ = Fault("cannot record the run: " + std::move(why));
}

// Every limit is tested before the first byte goes out, so a refused frame leaves no partial
// record.
void RecordingWriter::frame(double dt, const std::vector<InputEvent>& events, std::string_view text) {
  if (fault_) return;
  if (!validFrameTime(dt))
    return refuse("frame " + std::to_string(frames_ + 1) + " has the frame time " + std::to_string(dt));
  if (static_cast<std::size_t>(frames_) == Limits::kFrames)
    return refuse("it is longer than the " + std::to_string(Limits::kFrames) + " frames a recording may hold");
  if (events.size() > Limits::kEvents - events_)
    return refuse("it has more than the " + std::to_string(Limits::kEvents) + " input events a recording may hold");
  events_ += events.size();
  checkpointed_ = false;
  Out out(bytes_);
  // The first frame has no predecessor and so always states its time.
  const bool sameTime = frames_ > 0 && sameBits(dt, lastDt_);
  std::optional<std::uint64_t> us = sameTime ? std::nullopt : wholeMicroseconds(dt);
  std::uint8_t tag = kFrameTag | (sameTime ? kSameTime : us ? kMicroseconds : kExactTime);
  if (!events.empty()) tag |= kHasEvents;
  if (!text.empty()) tag |= kHasText;
  out.byte(tag);
  if ((tag & 3) == kMicroseconds) out.varint(*us);
  if ((tag & 3) == kExactTime) out.fixed(dt);
  if (!events.empty()) {
    out.varint(events.size());
    for (const InputEvent& e : events) {
      out.byte(static_cast<std::uint8_t>(e.kind));
      out.signedVarint(e.code);
      if (hasPosition(e.kind)) out.fixed(e.position.x), out.fixed(e.position.y);
    }
  }
  if (!text.empty()) out.text(text);
  lastDt_ = dt;
  ++frames_;
}

void RecordingWriter::checkpoint(const std::vector<std::uint32_t>& digests) {
  if (fault_) return;
  // Digests belong to the frame just written, one set at most; the next frame clears the flag.
  if (frames_ == 0 || checkpointed_) return refuse("digests that follow no frame of their own");
  if (digests.size() > Limits::kDigestsAtOnce || digests.size() > Limits::kDigests - digests_)
    return refuse("it has more digests of the scene than a recording may hold");
  digests_ += digests.size();
  checkpointed_ = true;
  Out out(bytes_);
  out.byte(kCheckpointTag);
  out.varint(digests.size());
  lastDigests_.resize(digests.size(), 0);
  // An offset rather than a pointer, because the appends that follow may move the buffer.
  std::size_t bitmap = bytes_.size();
  bytes_.append((digests.size() + 7) / 8, '\0');
  // Two passes, since the whole bitmap precedes the values. With ten digests of which only number
  // 9 changed, bit 1 of the second bitmap byte is set, and two bytes of bitmap and four of value
  // stand for forty.
  for (std::size_t i = 0; i < digests.size(); ++i)
    if (digests[i] != lastDigests_[i]) bytes_[bitmap + i / 8] = static_cast<char>(bytes_[bitmap + i / 8] | (1 << (i % 8)));
  for (std::size_t i = 0; i < digests.size(); ++i)
    if (digests[i] != lastDigests_[i]) out.fixed(digests[i]);
  lastDigests_ = digests;
}

// Call it last and once: it closes the record and moves the buffer out. The size is tested after
// the end record so that this counts too, and the bytes are returned even when a fault is set.
std::string RecordingWriter::finish() {
  Out out(bytes_);
  out.byte(kEndTag);
  out.varint(static_cast<std::uint64_t>(frames_));
  if (bytes_.size() > Limits::kBytes)
    refuse("it takes " + std::to_string(bytes_.size()) + " bytes, above the " + std::to_string(Limits::kBytes >> 20) +
           " MiB a recording may take");
  return std::move(bytes_);
}

Result<Recording> readRecording(std::string_view bytes, const std::string& file) {
  return Reader(bytes, file).read();
}

}  // namespace engine
