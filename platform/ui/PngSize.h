// The pixel size of a PNG picture, read from its header (the renderer decodes the pixels).
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Math.h"

namespace engine::ui {

// Width and height from the IHDR chunk, or nothing when `bytes` does not start like a PNG file.
std::optional<Vec2> pngPixelSize(std::string_view bytes);

}  // namespace engine::ui
