// fuzz_recording_seeds FOLDER: writes the recording fuzzer's first inputs into FOLDER: recordings
// written by the recorder's writer, empty and holding every kind of input, frame time and digest,
// and the edges of what a recording holds: the sign of zero, NaN, the longest frame time, a store
// text longer than any line.
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>

#include "platform/core/AtomicFile.h"
#include "platform/core/Recording.h"

namespace {

using engine::InputEvent;

// A header with no frames, the shortest recording the writer can finish.
std::string empty() { return engine::RecordingWriter({"rebound", "Game", 1, "abc", {1080, 1920}, false, {}}).finish(); }

// Covers what the empty seed leaves out: a store holding an integer, a float and a non-ASCII
// string, frames with and without text, and checkpoints of different lengths.
std::string everyKind() {
  engine::RecordingWriter w({"gallery", "MainMenue", 7, "abc+1234", {1080, 1920}, true,
                             {{"Best", 12}, {"Volume", 0.25f}, {"Name", std::string("Zoë")}}});
  using K = InputEvent::Kind;
  w.frame(0.016, {{K::KeyDown, 32, {}}, {K::KeyUp, 273, {}}, {K::MouseMove, 0, {540, 920}}}, "");
  w.frame(0.016, {{K::MouseDown, 0, {}}, {K::MouseUp, 2, {}}, {K::Wheel, 0, {0, -1.5f}}}, "hé");
  w.frame(1.0 / 60.0, {{K::TouchDown, 1, {10, 20}}, {K::TouchMove, 1, {11, 21}}, {K::TouchUp, -1, {12, 22}}}, "");
  // Belongs to the third frame. 0x80000003 has its top bit set, so this digest does not fit a
  // signed 32-bit integer.
  w.checkpoint({1, 2, 0x80000003u, 4, 5, 6, 7, 8, 9});
  // Sixty frames without input put the second checkpoint on frame 63, far from the first, and give
  // it ten digests instead of nine.
  for (int i = 0; i < 60; ++i) w.frame(1.0 / 60.0, {}, "");
  w.checkpoint({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  return w.finish();
}

std::string edges() {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  engine::RecordingWriter w(
      {"rebound", "Game", ~0ull, "", {nan, -0.0f}, false,
       {{"Best", INT32_MIN}, {"Volume", -0.0f}, {"Odd", nan}, {"Note", std::string(70000, 'n')}}});
  using K = InputEvent::Kind;
  w.frame(-0.0, {{K::KeyDown, INT32_MAX, {}}, {K::MouseMove, INT32_MIN, {nan, -0.0f}}}, std::string("\0\x1b[2J", 5));
  w.frame(0.0, {}, "");
  w.frame(-0.0, {}, "");
  w.frame(std::nextafter(engine::RecordingLimits::kLongestFrame, 0.0), {}, "");
  w.frame(std::numeric_limits<double>::denorm_min(), {}, "");
  w.checkpoint({});
  w.frame(999999.999999, {}, "");
  w.checkpoint({0xFFFFFFFFu, 0});
  return w.finish();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_recording_seeds FOLDER\n");
    return 2;
  }
  std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (auto [name, bytes] :
       {std::pair{"empty.rec", empty()}, std::pair{"every-kind.rec", everyKind()}, std::pair{"edges.rec", edges()}}) {
    if (engine::Fault fault = engine::writeFileAtomically((folder / name).string(), bytes)) {
      std::fprintf(stderr, "%s\n", fault.message().c_str());
      return 1;
    }
  }
  return 0;
}
