#include "platform/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/core/AtomicFile.h"
#include "platform/core/InputFile.h"
#include "platform/ui/PngSize.h"

namespace engine {

Bitmap Bitmap::filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  Bitmap image{width, height, {}};
  image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    image.rgba[i] = r;
    image.rgba[i + 1] = g;
    image.rgba[i + 2] = b;
    image.rgba[i + 3] = a;
  }
  return image;
}

Result<Bitmap> loadBitmap(const std::filesystem::path& path) {
  Result<std::string> bytes = readInputFile(path, kLargestPictureFile);
  if (!bytes) return bytes.fault();
  // The header says how large the picture is before a pixel is decoded.
  if (Result<Vec2> size = ui::pngPixelSize(*bytes); !size) return size.fault();
  SDL_RWops* memory = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  SDL_Surface* loaded = memory ? IMG_LoadPNG_RW(memory) : nullptr;
  if (memory) SDL_RWclose(memory);
  SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(loaded);
  if (!rgba) return Fault(std::string("cannot be decoded: ") + SDL_GetError());
  Bitmap image{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h * 4)};
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.pixel(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

Fault savePng(const Bitmap& image, const std::filesystem::path& path) {
  if (image.width <= 0 || image.height <= 0) return Fault("cannot write " + path.string() + ": the picture is empty");
  // Encoded whole in memory first, so that the file is written, checked and renamed in one go. A
  // PNG is never much larger than its raw rows (stored deflate blocks and chunk headers add
  // little), so this buffer always holds it.
  const std::size_t raw = static_cast<std::size_t>(image.height) * (1 + static_cast<std::size_t>(image.width) * 4);
  std::string png(raw + raw / 64 + 4096, '\0');
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()),
                                                            image.width, image.height, 32, image.width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  const bool encoded = surface && memory && IMG_SavePNG_RW(surface, memory, 0) == 0;
  const Sint64 size = memory ? SDL_RWtell(memory) : -1;
  if (memory) SDL_RWclose(memory);
  SDL_FreeSurface(surface);
  if (!encoded || size <= 0) return Fault("cannot encode " + path.string() + " as PNG: " + SDL_GetError());
  png.resize(static_cast<std::size_t>(size));
  return writeFileAtomically(path.string(), png);
}

}  // namespace engine
