/*
 * Handles a failed show by logging its reason, raising no signal.
 */
#include "platform/ads/InterstitialAd.h"

#include "platform/core/Log.h"

namespace engine::ads {

void InterstitialAd::adFailedToShow(const std::string& reason) { log("Interstitial not shown: " + reason); }

}  // namespace engine::ads
