// One step of a loading screen: the message shown while it runs.
#pragma once

#include <string>

namespace DeziDUzadu {

struct LoadingStep {
  std::string loadMessage;
};

}  // namespace DeziDUzadu
