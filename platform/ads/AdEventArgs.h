// What the advertising SDK's events carry: why a load or a show failed, and the reward earned.
#pragma once

#include <string>

#include "platform/scene/Describe.h"

namespace engine::ads {

struct AdFailedToLoadEventArgs {
  std::string message;
};

struct AdErrorEventArgs {
  std::string message;
};

struct Reward {
  static void describe(engine::scene::StructBuilder<Reward>& t);
  std::string type;
  double amount = 0;
};

}  // namespace engine::ads
