// The colours every picture shares: deep navy and indigo grounds, bright friendly accents.
#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace art {

constexpr engine::Color hex(std::uint32_t rgb, float alpha = 1) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

namespace palette {

inline constexpr engine::Color ink = hex(0x151A3D);  // outlines and pupils
inline constexpr engine::Color navy = hex(0x1B2150);
inline constexpr engine::Color indigo = hex(0x2E3788);
inline constexpr engine::Color indigoLight = hex(0x4A55C2);
inline constexpr engine::Color coral = hex(0xFF6B6B);
inline constexpr engine::Color coralDeep = hex(0xE0474F);
inline constexpr engine::Color mint = hex(0x3DDC97);
inline constexpr engine::Color mintDeep = hex(0x18A974);
inline constexpr engine::Color sunflower = hex(0xFFC93C);
inline constexpr engine::Color gold = hex(0xF59E0B);
inline constexpr engine::Color goldDeep = hex(0xC2700A);
inline constexpr engine::Color sky = hex(0x4CC9F0);
inline constexpr engine::Color skyDeep = hex(0x2A8FD6);
inline constexpr engine::Color violet = hex(0x9B5DE5);
inline constexpr engine::Color violetDeep = hex(0x6A3BB8);
inline constexpr engine::Color white = hex(0xFFFFFF);
inline constexpr engine::Color mist = hex(0xE4E8F5);   // light shading of white pictures
inline constexpr engine::Color cloud = hex(0xC3C9DE);  // deeper shading of white pictures
inline constexpr engine::Color shadow = hex(0x0B0E2A, 0.45f);

}  // namespace palette
}  // namespace art
