// Turning drawn pictures into files: PNG bytes and the nine-slice description beside them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/art/Picture.h"

namespace art {

std::vector<std::uint8_t> encodePng(const Canvas& canvas);
// {"border": [left, bottom, right, top]}
std::string sliceJson(const NineSlice& border);
// "<name>.png", and "<name>.sprite.json" for a nine-sliced picture.
std::vector<std::string> fileNames(const Picture& picture);

Canvas render(const Picture& picture);
bool writePng(const Canvas& canvas, const std::filesystem::path& file);
// Draws the picture and writes its files into `folder`; false, with one line on stderr, on failure.
bool writePicture(const Picture& picture, const std::filesystem::path& folder);

}  // namespace art
