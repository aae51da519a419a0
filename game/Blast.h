// The burst shown where a powered craft destroys an enemy: pieces fly out while a text grows;
// the effect switches itself off after 0.7 s.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Text.h"

namespace rebound {

class Blast : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<Blast>& t);
  std::vector<engine::Ref<engine::SceneObject>> AllObjects;
  engine::Ref<engine::ui::Text> scoreText;

  void onEnable() override { MakeBlast(); }
  void MakeBlast();
  void SetObjetctFalse();

 private:
  engine::Vec3 RandomPointOnCircleEdge(float radius);
};

}  // namespace rebound
