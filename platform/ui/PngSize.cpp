// Reading a PNG picture's size from its IHDR chunk.
#include "platform/ui/PngSize.h"

#include <cstdint>
#include <string>

namespace engine::ui {
namespace {
std::uint32_t bigEndian32(std::string_view b, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])); };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}
}  // namespace

Result<Vec2> pngPixelSize(std::string_view bytes) {
  constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
  auto refuse = [](std::string why) { return Fault(std::move(why)); };
  // Signature, then the first chunk, which must be IHDR: length, type, width, height.
  if (bytes.size() < 24 || bytes.substr(0, 8) != signature || bytes.substr(12, 4) != "IHDR")
    return refuse("is not a PNG file");
  std::uint32_t width = bigEndian32(bytes, 16), height = bigEndian32(bytes, 20);
  if (width == 0 || height == 0) return refuse("is a PNG file without pixels");
  if (width > kLargestPictureSide || height > kLargestPictureSide)
    return refuse("is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, above the " +
                  std::to_string(kLargestPictureSide) + " x " + std::to_string(kLargestPictureSide) +
                  " a picture may have");
  return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace engine::ui
