/*
 * Creates the record shared with the ad network, with this object as its listener, and passes that
 * record on for loads and shows.
 */
#include "platform/ads/NetworkAd.h"

#include "platform/ads/AdNetwork.h"

namespace engine::ads {

NetworkAd::NetworkAd(AdFormat format, std::string adUnitId)
    : ad_(std::make_shared<SimulatedAd>(format, std::move(adUnitId), static_cast<AdListener*>(this))) {}

// The network may still hold the record, so its pointer to this object must be cleared here.
NetworkAd::~NetworkAd() { ad_->destroy(); }

void NetworkAd::loadAd(const AdRequest& request) { AdNetwork::current().load(ad_, request); }

void NetworkAd::showFullScreen() { AdNetwork::current().show(ad_); }

}  // namespace engine::ads
