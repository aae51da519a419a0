/*
 * Forwards each static call to the video service of the current ad network, which is looked up on
 * every call, so no state is kept here.
 */
#include "platform/ads/Advertisement.h"

#include "platform/ads/AdNetwork.h"

namespace engine::ads {

void Advertisement::initialize(const std::string& gameId, bool testMode) {
  AdNetwork::current().videoService().initialize(gameId, testMode);
}

bool Advertisement::isInitialized() { return AdNetwork::current().videoService().initialized(); }

bool Advertisement::isReady(std::string_view placementId) {
  return AdNetwork::current().videoService().isReady(placementId);
}

void Advertisement::show(std::string_view placementId, const ShowOptions& options) {
  AdNetwork::current().videoService().show(placementId, options);
}

}  // namespace engine::ads
