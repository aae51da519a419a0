// Base of the SDK's advertisement objects: the record that they share with the ad network, and
// the load and the events that every format has. Destroying the object (or calling destroy())
// silences it.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdEventArgs.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdSignal.h"
#include "platform/ads/SimulatedAd.h"

namespace engine::ads {

class NetworkAd : protected AdListener {
 public:
  NetworkAd(const NetworkAd&) = delete;
  NetworkAd& operator=(const NetworkAd&) = delete;

  const std::string& adUnitId() const { return ad_->adUnitId; }
  void loadAd(const AdRequest& request);

  AdSignal<> onAdLoaded;
  AdSignal<const AdFailedToLoadEventArgs&> onAdFailedToLoad;
  AdSignal<> onAdOpening;
  AdSignal<> onAdClosed;

 protected:
  NetworkAd(AdFormat format, std::string adUnitId);
  ~NetworkAd();

  [[nodiscard]] bool loaded() const { return ad_->loaded(); }
  void showFullScreen();
  void silence() { ad_->destroy(); }
  SimulatedAd& record() const { return *ad_; }

  void adLoaded() override { onAdLoaded.raise(); }
  void adFailedToLoad(const std::string& reason) override { onAdFailedToLoad.raise({reason}); }
  void adOpening() override { onAdOpening.raise(); }
  void adClosed() override { onAdClosed.raise(); }

 private:
  std::shared_ptr<SimulatedAd> ad_;
};

}  // namespace engine::ads
