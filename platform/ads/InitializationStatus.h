// What the SDK reports once it has initialised.
#pragma once

#include <string>

namespace engine::ads {

struct InitializationStatus {
  bool ready = false;
  std::string description;
};

}  // namespace engine::ads
