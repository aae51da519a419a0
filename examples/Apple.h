// An apple for the inventories: a name to list and a price.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"

namespace DeziDUzadu {

class Apple : public engine::Component {
 public:
  std::string appleName;
  std::int32_t cost = 10;
};

}  // namespace DeziDUzadu
