// A colour of four bytes, as palettes store it. Scene files write "#RRGGBB", "#RRGGBBAA" or
// [r, g, b] / [r, g, b, a] with whole numbers from 0 to 255; a missing alpha is opaque.
#pragma once

#include <cstdint>

#include "platform/scene/CodecDeclarations.h"

namespace DeziDUzadu {

struct Color32 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
  constexpr bool operator==(const Color32&) const = default;
};

}  // namespace DeziDUzadu

template <>
struct engine::scene::ValueCodec<DeziDUzadu::Color32> {
  [[nodiscard]] static bool read(const Json& j, DeziDUzadu::Color32& out, ReadContext& ctx);
};
