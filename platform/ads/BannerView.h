// A banner advertisement: shown at its position once loaded, until hidden or destroyed.
#pragma once

#include <string>

#include "platform/ads/AdSize.h"
#include "platform/ads/NetworkAd.h"

namespace engine::ads {

class BannerView final : public NetworkAd {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);

  void hide() { record().hidden = true; }
  void show() { record().hidden = false; }
  void destroy() { silence(); }

  AdSize size() const { return record().size; }
  AdPosition position() const { return record().position; }
  // "BannerView(<ad unit>, 320x50, Bottom)"
  std::string toString() const;

  AdSignal<> onAdLeavingApplication;

 private:
  void adLeavingApplication() override { onAdLeavingApplication.raise(); }
};

}  // namespace engine::ads
