/*
 * Keeps the clock of an open full-screen advertisement: advance adds frame time, and the countdown
 * and the reward are worked out from that sum.
 */
#include "platform/ads/FullScreenAd.h"

#include <cmath>

namespace engine::ads {

FullScreenAd::FullScreenAd(std::shared_ptr<SimulatedAd> ad, float closeDelay, float rewardDuration)
    : ad_(std::move(ad)), closeDelay_(closeDelay), rewardDuration_(rewardDuration) {}

bool FullScreenAd::advance(double dt) {
  bool before = rewardEarned();
  elapsed_ += dt;
  return !before && rewardEarned();
}

int FullScreenAd::countdown() const {
  double end = ad_->rewarded() ? rewardAt() : closeOfferedAt();
  if (reached(end)) return 0;
  // Takes off the tolerance that reached() adds, so rounding cannot show a second too many:
  // 3.0000001 seconds left gives 3, not 4.
  return static_cast<int>(std::ceil(end - elapsed_ - 1e-6));
}

}  // namespace engine::ads
