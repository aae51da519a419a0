// Pictures as the offscreen rasteriser reads and writes them: premultiplied RGBA, one 32-bit word
// a pixel with red in the lowest byte, rows from the top.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Bitmap.h"

namespace engine {

struct PremultipliedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  bool opaque = true;  // every alpha is 255, so copies need no blending

  // Converts in place of `into`'s buffer, which is reused when it is large enough.
  static void convert(const Bitmap& image, PremultipliedPicture& into);
  // Half the size on each side (rounded up), every pixel the average of its block: what a
  // picture shown at half its size or less is read from, so that it does not sparkle.
  static void halve(const PremultipliedPicture& picture, PremultipliedPicture& into);
  // Sets `opaque` from the pixels.
  void findOpacity();
  // Back to straight alpha.
  void toBitmap(Bitmap& out) const;

  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// One premultiplied word from straight colour channels in 0..1.
std::uint32_t premultipliedWord(float r, float g, float b, float a);

}  // namespace engine
