// A full-screen advertisement that rewards the viewer who watches it to the end.
#pragma once

#include <string>

#include "platform/ads/NetworkAd.h"

namespace engine::ads {

class RewardedAd final : public NetworkAd {
 public:
  explicit RewardedAd(std::string adUnitId) : NetworkAd(AdFormat::Rewarded, std::move(adUnitId)) {}

  void LoadAd(const AdRequest& request) { load(request); }
  [[nodiscard]] bool IsLoaded() const { return loaded(); }
  void Show() { show(); }

  AdSignal<const AdErrorEventArgs&> OnAdFailedToShow;
  AdSignal<const Reward&> OnUserEarnedReward;

 private:
  void adFailedToShow(const std::string& reason) override { OnAdFailedToShow.raise({reason}); }
  void userEarnedReward(const Reward& reward) override { OnUserEarnedReward.raise(reward); }
};

}  // namespace engine::ads
