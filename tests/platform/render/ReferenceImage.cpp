/*
 * Compares a rendered frame with a stored PNG and reports the outcome as a gtest assertion result.
 * Update mode is decided first and saves the frame without comparing anything. Otherwise the
 * reference is loaded, the sizes are checked and the channels are walked up to the first one out
 * of tolerance; those failures go through one lambda, which also saves the frame.
 */
#include "ReferenceImage.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine::testing {

::testing::AssertionResult matchesReference(const Bitmap& frame, std::string_view name, int tolerance) {
  std::filesystem::path reference = std::filesystem::path(RENDER_REFERENCE_DIR) / (std::string(name) + ".png");
  if (const char* update = std::getenv("REBOUND_UPDATE_REFERENCES"); update && std::string(update) == "1") {
    if (Fault fault = savePng(frame, reference)) return ::testing::AssertionFailure() << fault.message();
    return ::testing::AssertionSuccess() << "updated " << reference;
  }
  auto fail = [&](auto&&... what) {
    std::filesystem::path actual = std::filesystem::path(RENDER_ACTUAL_DIR) / (std::string(name) + ".png");
    std::filesystem::create_directories(actual.parent_path());
    auto result = ::testing::AssertionFailure();
    (result << ... << what);
    if (Fault fault = savePng(frame, actual)) return result << " (" << fault.message() << ")";
    return result << " (frame written to " << actual << ")";
  };
  Result<Bitmap> expected = loadBitmap(reference);
  if (!expected) return fail("no reference picture ", reference, ": it ", expected.fault().message());
  // The loop below uses one index for both buffers, so differing sizes have to end here.
  if (expected->width != frame.width || expected->height != frame.height)
    return fail("size ", frame.width, "x", frame.height, " but the reference is ", expected->width, "x",
                expected->height);
  for (std::size_t i = 0; i < frame.rgba.size(); ++i)
    if (std::abs(frame.rgba[i] - expected->rgba[i]) > tolerance) {
      // Four channels make a pixel: at width 64, i = 1030 is pixel 257, so (1, 4), channel 2.
      std::size_t pixel = i / 4;
      return fail("pixel (", pixel % frame.width, ", ", pixel / frame.width, ") channel ", i % 4, " is ",
                  int(frame.rgba[i]), ", reference ", int(expected->rgba[i]));
    }
  return ::testing::AssertionSuccess();
}

}  // namespace engine::testing
