// A full-screen advertisement that rewards the viewer who watches it to the end.
#pragma once

#include <string>

#include "platform/ads/NetworkAd.h"

namespace engine::ads {

class RewardedAd final : public NetworkAd {
 public:
  explicit RewardedAd(std::string adUnitId) : NetworkAd(AdFormat::Rewarded, std::move(adUnitId)) {}

  [[nodiscard]] bool isLoaded() const { return loaded(); }
  void show() { showFullScreen(); }

  AdSignal<const AdErrorEventArgs&> onAdFailedToShow;
  AdSignal<const Reward&> onUserEarnedReward;

 private:
  void adFailedToShow(const std::string& reason) override { onAdFailedToShow.raise({reason}); }
  void userEarnedReward(const Reward& reward) override { onUserEarnedReward.raise(reward); }
};

}  // namespace engine::ads
