// The pixel size of a PNG picture, read from its header (the renderer decodes the pixels).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Fault.h"
#include "platform/core/Math.h"

namespace engine::ui {

// The most pixels a picture may have on a side: the largest picture is 64 MiB decoded, and one
// that claims more is refused from its header before anything is decoded.
constexpr std::uint32_t kLargestPictureSide = 4096;

// Width and height from the IHDR chunk, or a fault of a few words when `bytes` does not start like
// a PNG file or a side is 0 or above kLargestPictureSide.
Result<Vec2> pngPixelSize(std::string_view bytes);

}  // namespace engine::ui
