// Textures are named by small integers handed out by a TextureStore.
#pragma once

#include <cstdint>

namespace engine {

using TextureId = std::uint32_t;
// Always present: a single white pixel, so untextured shapes are drawn with their vertex colour.
inline constexpr TextureId kWhiteTexture = 0;

}  // namespace engine
