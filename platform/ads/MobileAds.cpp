/*
 * Passes the completion callback and the pause option straight to the current ad network and keeps
 * neither here.
 */
#include "platform/ads/MobileAds.h"

#include "platform/ads/AdNetwork.h"

namespace engine::ads {

void MobileAds::initialize(std::function<void(const InitializationStatus&)> onComplete) {
  AdNetwork::current().initialize(std::move(onComplete));
}

void MobileAds::setIosAppPauseOnBackground(bool pause) { AdNetwork::current().setPauseOnBackground(pause); }

}  // namespace engine::ads
