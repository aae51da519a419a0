// The advertising settings, read from the asset "settings/ads.json": every ad unit identifier,
// the test device, the targeting keyword, the second service's game identifier, whether ads
// run at all, and how the simulated ad network and its simulated user behave. A faulty file is
// refused with one message naming the file, the JSON path and what is wrong.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdEventArgs.h"
#include "platform/core/Fault.h"
#include "platform/scene/Describe.h"

namespace engine::ads {

// The identifiers of one format: for Android, for every other platform, and for testing.
struct AdUnitIds {
  static void describe(engine::scene::StructBuilder<AdUnitIds>& t);
  std::string android;
  std::string other;
  std::string test;
};

struct SecondsRange {
  static void describe(engine::scene::StructBuilder<SecondsRange>& t);
  float min = 0;
  float max = 0;
};

// What the simulated user does with an advertisement on screen when no person is there.
enum class UserBehaviour {
  Watch,         // waits for the end (the close button, or the reward) and closes
  CloseEarly,    // closes at the first chance, forfeiting a reward
  ClickThrough,  // taps the advertisement (and a banner once), then watches
  None,          // does nothing: a person at the screen closes the advertisement
};

// Each number below is held to the range beside it: wide enough for any test one could mean,
// narrow enough that a slip (3e38 seconds) is refused instead of stalling the game.
struct SimulatedUser {
  static void describe(engine::scene::StructBuilder<SimulatedUser>& t);
  UserBehaviour behaviour = UserBehaviour::Watch;
  float reactionTime = 1;  // seconds between a chance to act and the act: 0 to 60
};

struct AdNetworkSettings {
  static void describe(engine::scene::StructBuilder<AdNetworkSettings>& t);
  std::uint64_t seed = 1;
  SecondsRange loadLatency{0.5f, 2};  // real seconds from a load request to its outcome: 0 to 60
  float fillRate = 1;                 // share of loads that get an advertisement: 0 to 1
  float interstitialCloseDelay = 5;   // seconds before an interstitial can be closed: 0 to 60
  float rewardDuration = 15;          // seconds of a rewarded advertisement until its reward: 0 to 300
  Reward reward;                      // granted by a rewarded advertisement watched to its end;
                                      // an amount from 0 to 1,000,000
  std::vector<std::string> advertisers;  // titles of the creatives
  // The second service's rewarded-video placements, and the one that readiness asks about.
  std::vector<std::string> videoPlacements;
  std::string defaultPlacement;
  SimulatedUser user;
};

struct AdsSettings {
  static void describe(engine::scene::StructBuilder<AdsSettings>& t);
  bool allowAds = false;
  bool testAds = false;
  AdUnitIds banner;
  AdUnitIds interstitial;
  AdUnitIds rewarded;
  std::string testDevice;   // 32 hexadecimal digits
  std::string keyword;
  std::string videoGameId;  // the second service's game identifier: seven digits
  AdNetworkSettings network;
};

// Reads and checks settings text; a fault is "label: /json/pointer: what is wrong".
Result<AdsSettings> readAdsSettings(std::string_view text, const std::string& label);

// The settings of "settings/ads.json", read on first use. A missing or faulty file is one log
// line; the settings are then the defaults above, with ads switched off.
const AdsSettings& adsSettings();

}  // namespace engine::ads
