/*
 * Converts between ordinary RGBA bitmaps and pictures whose colours are already multiplied by
 * alpha, one 32-bit word to a pixel, and makes half-size copies of them. Multiplying first lets
 * averaging weigh each pixel by its alpha, so transparent pixels do not tint their neighbours. The
 * arithmetic is on whole bytes, so converting there and back can lose a little colour at low
 * alpha.
 */
#include "platform/render/detail/PremultipliedPicture.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace engine {
namespace {

// Red sits in the lowest byte and alpha in the highest; `channel` counts in the same order, 0 for
// red to 3 for alpha.
std::uint32_t word(unsigned r, unsigned g, unsigned b, unsigned a) { return r | g << 8 | b << 16 | a << 24; }
unsigned channel(std::uint32_t w, int i) { return (w >> (8 * i)) & 0xFF; }
// Rounded product on a 0 to 255 scale: 200 at alpha 128 gives 25727 / 255 = 100. Alpha 255 leaves
// a value unchanged.
unsigned times(unsigned c, unsigned a) { return (c * a + 127) / 255; }

}  // namespace

// Reuses the storage of `into`. The bitmap must hold four bytes for each of its width × height
// pixels. A picture without pixels counts as opaque.
void PremultipliedPicture::convert(const Bitmap& image, PremultipliedPicture& into) {
  into.width = image.width;
  into.height = image.height;
  into.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  into.opaque = true;
  const std::uint8_t* p = image.rgba.data();
  for (std::uint32_t& out : into.pixels) {
    unsigned a = p[3];
    into.opaque = into.opaque && a == 255;
    out = word(times(p[0], a), times(p[1], a), times(p[2], a), a);
    p += 4;
  }
}

void PremultipliedPicture::halve(const PremultipliedPicture& picture, PremultipliedPicture& into) {
  into.width = std::max(1, (picture.width + 1) / 2);
  into.height = std::max(1, (picture.height + 1) / 2);
  into.pixels.resize(static_cast<std::size_t>(into.width) * into.height);
  // Four alphas of 255 average to 255 again, so an opaque picture stays opaque.
  into.opaque = picture.opaque;
  for (int y = 0; y < into.height; ++y)
    for (int x = 0; x < into.width; ++x) {
      // Odd sizes round up and repeat the last column or row: a width of 5 becomes 3, and the
      // third pixel reads column 4 twice.
      int x0 = std::min(2 * x, picture.width - 1), x1 = std::min(2 * x + 1, picture.width - 1);
      int y0 = std::min(2 * y, picture.height - 1), y1 = std::min(2 * y + 1, picture.height - 1);
      std::uint32_t a = picture.at(x0, y0), b = picture.at(x1, y0), c = picture.at(x0, y1), d = picture.at(x1, y1);
      unsigned sum[4];
      for (int i = 0; i < 4; ++i) sum[i] = (channel(a, i) + channel(b, i) + channel(c, i) + channel(d, i) + 2) / 4;
      into.pixels[static_cast<std::size_t>(y) * into.width + x] = word(sum[0], sum[1], sum[2], sum[3]);
    }
}

void PremultipliedPicture::findOpacity() {
  opaque = std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return (p >> 24) == 255; });
}

void PremultipliedPicture::toBitmap(Bitmap& out) const {
  out.width = width;
  out.height = height;
  out.rgba.resize(pixels.size() * 4);
  std::uint8_t* q = out.rgba.data();
  for (std::uint32_t w : pixels) {
    unsigned a = channel(w, 3);
    // Undoes the multiplication with rounding: 100 at alpha 128 gives 25564 / 128 = 199. Alpha 0
    // holds no colour to recover and would divide by zero; the cap covers words whose colour
    // exceeds their alpha.
    for (int i = 0; i < 3; ++i) q[i] = static_cast<std::uint8_t>(a == 0 ? 0 : std::min(255u, (channel(w, i) * 255 + a / 2) / a));
    q[3] = static_cast<std::uint8_t>(a);
    q += 4;
  }
}

// Rounds to bytes before multiplying, as `convert` works on bytes, so a colour and a texture pixel
// with the same bytes give the same word.
std::uint32_t premultipliedWord(float r, float g, float b, float a) {
  auto byte = [](float v) { return static_cast<unsigned>(std::lround(clamp01(v) * 255.0f)); };
  unsigned alpha = byte(a);
  return word(times(byte(r), alpha), times(byte(g), alpha), times(byte(b), alpha), alpha);
}

}  // namespace engine
