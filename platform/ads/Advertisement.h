// The second advertising service: rewarded-video placements of a game.
//
//   Advertisement::initialize(gameId, false);
//   if (Advertisement::isReady()) Advertisement::show(placement, {[](ShowResult r) { ... }});
#pragma once

#include <string>
#include <string_view>

#include "platform/ads/ShowOptions.h"

namespace engine::ads {

class Advertisement {
 public:
  static void initialize(const std::string& gameId, bool testMode);
  [[nodiscard]] static bool isInitialized();
  // Without a name: the default placement.
  [[nodiscard]] static bool isReady(std::string_view placementId = {});
  static void show(std::string_view placementId, const ShowOptions& options);
};

}  // namespace engine::ads
