// Base of the SDK's advertisement objects: the record that they share with the ad network, and
// the events that every format has. Destroying the object (or calling Destroy) silences it.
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

  AdSignal<> OnAdLoaded;
  AdSignal<const AdFailedToLoadEventArgs&> OnAdFailedToLoad;
  AdSignal<> OnAdOpening;
  AdSignal<> OnAdClosed;

 protected:
  NetworkAd(AdFormat format, std::string adUnitId);
  ~NetworkAd();

  void load(const AdRequest& request);
  [[nodiscard]] bool loaded() const { return ad_->loaded(); }
  void show();
  void destroy() { ad_->destroy(); }
  SimulatedAd& record() const { return *ad_; }

  void adLoaded() override { OnAdLoaded.raise(); }
  void adFailedToLoad(const std::string& reason) override { OnAdFailedToLoad.raise({reason}); }
  void adOpening() override { OnAdOpening.raise(); }
  void adClosed() override { OnAdClosed.raise(); }

 private:
  std::shared_ptr<SimulatedAd> ad_;
};

}  // namespace engine::ads
