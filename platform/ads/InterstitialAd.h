// A full-screen advertisement shown between moments of play. It is shown once; a new one is
// loaded for the next show.
#pragma once

#include <string>

#include "platform/ads/NetworkAd.h"

namespace engine::ads {

class InterstitialAd final : public NetworkAd {
 public:
  explicit InterstitialAd(std::string adUnitId) : NetworkAd(AdFormat::Interstitial, std::move(adUnitId)) {}

  [[nodiscard]] bool isLoaded() const { return loaded(); }
  void show() { showFullScreen(); }
  void destroy() { silence(); }

  AdSignal<> onAdLeavingApplication;

 private:
  void adLeavingApplication() override { onAdLeavingApplication.raise(); }
  // Interstitials have no event for it: the reason goes to the log.
  void adFailedToShow(const std::string& reason) override;
};

}  // namespace engine::ads
