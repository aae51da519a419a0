// The mobile advertising SDK's entry point: initialisation and its options.
#pragma once

#include <functional>

#include "platform/ads/InitializationStatus.h"

namespace engine::ads {

class MobileAds {
 public:
  // `onComplete` may run on another thread: it must hand its work to the main thread through
  // MobileAdsEventExecutor::ExecuteInUpdate and touch nothing else.
  static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
  // Whether the game pauses while a full-screen advertisement is open on iOS.
  static void SetiOSAppPauseOnBackground(bool pause);
};

}  // namespace engine::ads
