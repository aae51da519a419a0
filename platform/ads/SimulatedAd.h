// The simulated network's record of one advertisement: what was asked for, where its load and
// show stand, the creative it got, and who hears its events. The SDK object and the network
// share it, so that either may go first.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ads/AdListener.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdSize.h"
#include "platform/core/Math.h"

namespace engine::ads {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedVideo };

enum class AdState {
  Idle,          // not asked to load yet
  Loading,       // the outcome is due at `loadDue`
  Loaded,        // ready to show (a banner: on screen unless hidden)
  FailedToLoad,
  Showing,       // full screen
  Used,          // shown and closed: a full-screen advertisement is shown once
  Destroyed,
};

struct Creative {
  std::string title;
  std::uint32_t pictureSeed = 0;
  Color background;
  bool test = false;  // labelled as a test advertisement
};

struct SimulatedAd {
  SimulatedAd(AdFormat f, std::string unit, AdListener* l) : format(f), adUnitId(std::move(unit)), listener(l) {}

  bool fullScreen() const { return format != AdFormat::Banner; }
  bool rewarded() const { return format == AdFormat::Rewarded || format == AdFormat::RewardedVideo; }
  [[nodiscard]] bool loaded() const { return state == AdState::Loaded; }
  // Stops every report; the network lets go of it on its next frame.
  void destroy() {
    state = AdState::Destroyed;
    listener = nullptr;
  }

  AdFormat format;
  std::string adUnitId;  // the placement, for the second service
  AdListener* listener;  // nothing once the SDK object is gone
  AdRequest request;
  AdState state = AdState::Idle;
  double loadDue = 0;  // on the unscaled clock
  bool fills = false;  // drawn when the load is asked for
  AdSize size;  // banners: size and place on the screen
  AdPosition position = AdPosition::Bottom;
  bool hidden = false;
  bool testMode = false;  // the second service's test mode
  Creative creative;
};

}  // namespace engine::ads
