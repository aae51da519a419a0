// Where the ad network reports what happens to one advertisement: the SDK object that asked
// for it. Every report comes on the main thread, from the network's frame or from a call.
#pragma once

#include <string>

#include "platform/ads/AdEventArgs.h"

namespace engine::ads {

class AdListener {
 public:
  virtual void adLoaded() {}
  virtual void adFailedToLoad(const std::string& /*reason*/) {}
  virtual void adOpening() {}
  virtual void adFailedToShow(const std::string& /*reason*/) {}
  virtual void adClosed() {}
  virtual void adLeavingApplication() {}
  virtual void userEarnedReward(const Reward& /*reward*/) {}

 protected:
  ~AdListener() = default;
};

}  // namespace engine::ads
