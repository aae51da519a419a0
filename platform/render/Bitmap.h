// A picture in memory: 8-bit RGBA pixels, rows from the top, as PNG files and SDL surfaces hold them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  static Bitmap filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
  std::uint8_t* pixel(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
  const std::uint8_t* pixel(int x, int y) const {
    return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
  }
};

// The largest picture file read: a PNG of the largest picture (PngSize.h) barely compressed.
constexpr std::uintmax_t kLargestPictureFile = std::uintmax_t{80} << 20;

// A PNG picture of at most kLargestPictureSide pixels a side; nothing when the file is missing,
// is no such picture or cannot be decoded, and then `problem`, when given, says why.
std::optional<Bitmap> loadBitmap(const std::filesystem::path& path, std::string* problem = nullptr);
// Writes the picture as a PNG file, whole or not at all; empty on success, else the error line.
std::string savePng(const Bitmap& image, const std::filesystem::path& path);

}  // namespace engine
