// A full-screen advertisement shown between moments of play. It is shown once; a new one is
// loaded for the next show.
#pragma once

#include <string>

#include "platform/ads/NetworkAd.h"

namespace engine::ads {

class InterstitialAd final : public NetworkAd {
 public:
  explicit InterstitialAd(std::string adUnitId) : NetworkAd(AdFormat::Interstitial, std::move(adUnitId)) {}

  void LoadAd(const AdRequest& request) { load(request); }
  [[nodiscard]] bool IsLoaded() const { return loaded(); }
  void Show() { show(); }
  void Destroy() { destroy(); }

  AdSignal<> OnAdLeavingApplication;

 private:
  void adLeavingApplication() override { OnAdLeavingApplication.raise(); }
  // Interstitials have no event for it: the reason goes to the log.
  void adFailedToShow(const std::string& reason) override;
};

}  // namespace engine::ads
