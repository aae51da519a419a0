// An enemy: a random speed and colour when it is made, then a straight run towards its local left.
#pragma once

#include "platform/core/Component.h"
#include "platform/scene/Describe.h"

namespace rebound {

class EnemyController : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<EnemyController>& t);
  float speed = 0;  // along the local right axis, units per second (negative: leftwards)

  void onCreate() override;
  void onUpdate() override;
};

}  // namespace rebound
