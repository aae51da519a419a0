// An apple for the inventories: a name to list and a price.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/scene/Describe.h"

namespace DeziDUzadu {

class Apple : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<Apple>& t);
  std::string appleName;
  std::int32_t cost = 10;
};

}  // namespace DeziDUzadu
