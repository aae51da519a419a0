// The mobile advertising SDK's entry point: initialisation and its options.
#pragma once

#include <functional>

#include "platform/ads/InitializationStatus.h"

namespace engine::ads {

class MobileAds {
 public:
  // `onComplete` may run on another thread: it must hand its work to the main thread through
  // MobileAdsEventExecutor::executeInUpdate and touch nothing else.
  static void initialize(std::function<void(const InitializationStatus&)> onComplete);
  // Whether the game pauses while a full-screen advertisement is open on iOS.
  static void setIosAppPauseOnBackground(bool pause);
};

}  // namespace engine::ads
