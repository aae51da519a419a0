// Banner sizes (in density-independent points) and where a banner stands on the screen.
#pragma once

namespace engine::ads {

struct AdSize {
  int width = 0;
  int height = 0;
  static const AdSize kBanner;  // the standard 320 × 50 banner
};

inline constexpr AdSize AdSize::kBanner{320, 50};

enum class AdPosition { Top, Bottom };

}  // namespace engine::ads
