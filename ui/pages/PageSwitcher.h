// Keys for a pager on the same object: a left key changes down, a right key changes up. When keys
// of both lists go down in one frame, only the change down happens.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Input.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "ui/pages/PageController.h"

namespace DeziDUzadu {

class PageSwitcher : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<PageSwitcher>& t);
  std::vector<engine::KeyCode> leftKeys{engine::KeyCode::LeftArrow};
  std::vector<engine::KeyCode> rightKeys{engine::KeyCode::RightArrow};
  engine::Ref<PageController> controller;

  void onCreate() override;
  void onUpdate() override;

 private:
  [[nodiscard]] static bool anyWentDown(const std::vector<engine::KeyCode>& keys);
};

}  // namespace DeziDUzadu
