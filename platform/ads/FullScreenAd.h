// One full-screen advertisement on screen, timed on the unscaled clock. An interstitial offers
// its close button once its countdown has run out; a rewarded one can be closed at once but
// earns its reward only when its countdown ends.
#pragma once

#include <memory>

#include "platform/ads/SimulatedAd.h"

namespace engine::ads {

class FullScreenAd {
 public:
  FullScreenAd(std::shared_ptr<SimulatedAd> ad, float closeDelay, float rewardDuration);

  SimulatedAd& ad() const { return *ad_; }
  const std::shared_ptr<SimulatedAd>& record() const { return ad_; }

  // Advances by `dt` real seconds. True on the step at which the reward is earned.
  bool advance(double dt);

  double elapsed() const { return elapsed_; }
  // Seconds after opening at which the close button appears, and at which the reward is earned.
  double closeOfferedAt() const { return ad_->rewarded() ? 0 : closeDelay_; }
  double rewardAt() const { return rewardDuration_; }
  bool closeOffered() const { return reached(closeOfferedAt()); }
  bool rewardEarned() const { return ad_->rewarded() && reached(rewardAt()); }
  // Whole seconds left on the countdown the viewer sees (to the reward, or to the close
  // button); 0 once it has run out.
  int countdown() const;

  bool clicked() const { return clicked_; }
  void markClicked() { clicked_ = true; }

  // Whether the advertisement has been open for `seconds`. Frame times are summed in doubles;
  // the tolerance absorbs their rounding.
  bool reached(double seconds) const { return elapsed_ + 1e-6 >= seconds; }

 private:

  std::shared_ptr<SimulatedAd> ad_;
  float closeDelay_;
  float rewardDuration_;
  double elapsed_ = 0;
  bool clicked_ = false;
};

}  // namespace engine::ads
