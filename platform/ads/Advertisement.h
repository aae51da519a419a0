// The second advertising service: rewarded-video placements of a game.
//
//   Advertisement::Initialize(gameId, false);
//   if (Advertisement::IsReady()) Advertisement::Show(placement, {[](ShowResult r) { ... }});
#pragma once

#include <string>
#include <string_view>

#include "platform/ads/ShowOptions.h"

namespace engine::ads {

class Advertisement {
 public:
  static void Initialize(const std::string& gameId, bool testMode);
  [[nodiscard]] static bool isInitialized();
  // Without a name: the default placement.
  [[nodiscard]] static bool IsReady(std::string_view placementId = {});
  static void Show(std::string_view placementId, const ShowOptions& options);
};

}  // namespace engine::ads
