// What the advertising SDK's events carry: why a load or a show failed, and the reward earned.
#pragma once

#include <string>

namespace engine::ads {

struct AdFailedToLoadEventArgs {
  std::string Message;
};

struct AdErrorEventArgs {
  std::string Message;
};

struct Reward {
  std::string Type;
  double Amount = 0;
};

}  // namespace engine::ads
