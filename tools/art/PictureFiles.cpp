/*
 * Renders a picture on a fresh canvas, encodes it in memory as PNG and writes it out, with a JSON
 * file beside it when the picture has a border. The implementation of stb_image_write is compiled
 * here, which only one source file of a program may do.
 */
#include "tools/art/PictureFiles.h"

#include <cstdio>
#include <fstream>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace art {
namespace {

bool writeBytes(const std::filesystem::path& file, const char* data, size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(data, static_cast<std::streamsize>(size));
  // A failed open leaves the stream in a failed state, so this check catches it as well as a
  // failed write.
  if (out) return true;
  std::fprintf(stderr, "art: cannot write %s\n", file.string().c_str());
  return false;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Canvas& canvas) {
  std::vector<std::uint8_t> pixels = canvas.rgba8();
  std::vector<std::uint8_t> png;
  stbi_write_png_compression_level = 9;
  // stb takes a plain function pointer, so the lambda captures nothing and reaches `png` through
  // the context pointer. The last argument is the bytes per row: 512 pixels of 4 channels make
  // 2048.
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* bytes = static_cast<const std::uint8_t*>(data);
        static_cast<std::vector<std::uint8_t>*>(context)->insert(
            static_cast<std::vector<std::uint8_t>*>(context)->end(), bytes, bytes + size);
      },
      &png, canvas.width(), canvas.height(), 4, pixels.data(), canvas.width() * 4);
  return png;
}

std::string sliceJson(const NineSlice& border) {
  return "{\"border\": [" + std::to_string(border.left) + ", " + std::to_string(border.bottom) + ", " +
         std::to_string(border.right) + ", " + std::to_string(border.top) + "]}\n";
}

// writePicture builds the same names itself, so a change to either must be made in both.
std::vector<std::string> fileNames(const Picture& picture) {
  std::vector<std::string> names{picture.name + ".png"};
  if (picture.border) names.push_back(picture.name + ".sprite.json");
  return names;
}

Canvas render(const Picture& picture) {
  Canvas canvas(picture.width, picture.height);
  picture.draw(canvas);
  return canvas;
}

bool writePng(const Canvas& canvas, const std::filesystem::path& file) {
  std::vector<std::uint8_t> png = encodePng(canvas);
  return writeBytes(file, reinterpret_cast<const char*>(png.data()), png.size());
}

bool writePicture(const Picture& picture, const std::filesystem::path& folder) {
  if (!writePng(render(picture), folder / (picture.name + ".png"))) return false;
  if (!picture.border) return true;
  std::string json = sliceJson(*picture.border);
  return writeBytes(folder / (picture.name + ".sprite.json"), json.data(), json.size());
}

}  // namespace art
