// An orange for the inventories: a name and a price.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/scene/Describe.h"

namespace DeziDUzadu {

class Orange : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<Orange>& t);
  std::string orangeName;
  std::int32_t cost = 10;
};

}  // namespace DeziDUzadu
