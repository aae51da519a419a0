// The simulated user's choices: what it does to the advertisement on screen, frame by frame,
// according to its behaviour and reaction time.
#pragma once

#include "platform/ads/AdsSettings.h"
#include "platform/ads/FullScreenAd.h"

namespace engine::ads {

enum class UserAction { None, Click, Close };

UserAction chooseAction(const SimulatedUser& user, const FullScreenAd& ad);
// Whether the user taps a banner that has been on screen for `secondsShown` (once per banner).
bool tapsBanner(const SimulatedUser& user, double secondsShown);

}  // namespace engine::ads
