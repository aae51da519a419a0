// One step of a loading screen: the message shown while it runs.
#pragma once

#include <string>

#include "platform/scene/Describe.h"

namespace DeziDUzadu {

struct LoadingStep {
  static void describe(engine::scene::StructBuilder<LoadingStep>& t);
  std::string loadMessage;
};

}  // namespace DeziDUzadu
