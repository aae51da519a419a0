// The contrast ratio of accessibility guidelines between two colours as they are drawn (8-bit
// sRGB): from 1 (alike) to 21 (black on white).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace testing_support {

inline float channelLuminance(std::uint8_t value) {
  const float c = static_cast<float>(value) / 255.0f;
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// Relative luminance of an RGB(A) pixel.
inline float luminance(const std::uint8_t* rgb) {
  return 0.2126f * channelLuminance(rgb[0]) + 0.7152f * channelLuminance(rgb[1]) + 0.0722f * channelLuminance(rgb[2]);
}

inline float contrastRatio(const std::uint8_t* a, const std::uint8_t* b) {
  const float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace testing_support
