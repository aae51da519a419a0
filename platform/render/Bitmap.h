// A picture in memory: 8-bit RGBA pixels, rows from the top, as PNG files and SDL surfaces hold them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/core/Fault.h"

namespace engine {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  [[nodiscard]]
  static Bitmap filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
  std::uint8_t* pixel(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
  const std::uint8_t* pixel(int x, int y) const {
    return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
  }
};

// The largest picture file read: a PNG of the largest picture (PngSize.h) barely compressed.
constexpr std::uintmax_t kLargestPictureFile = std::uintmax_t{80} << 20;

// A PNG picture of at most kLargestPictureSide pixels a side, or why the file is missing, is no
// such picture or cannot be decoded (a few words, not naming the file).
Result<Bitmap> loadBitmap(const std::filesystem::path& path);
// Writes the picture as a PNG file, whole or not at all.
Fault savePng(const Bitmap& image, const std::filesystem::path& path);

}  // namespace engine
