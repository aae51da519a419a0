/*
 * Builds a banner by storing its size and position in the record shared with the ad network, from
 * which toString reads them back.
 */
#include "platform/ads/BannerView.h"

namespace engine::ads {

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : NetworkAd(AdFormat::Banner, std::move(adUnitId)) {
  record().size = size;
  record().position = position;
}

std::string BannerView::toString() const {
  return "BannerView(" + adUnitId() + ", " + std::to_string(size().width) + "x" + std::to_string(size().height) +
         ", " + (position() == AdPosition::Top ? "Top" : "Bottom") + ")";
}

}  // namespace engine::ads
