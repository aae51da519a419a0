// A tooltip panel whose showing and hiding an animation state machine on its object plays,
// through the bool parameter that the scene names.
#pragma once

#include <cstdint>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/scene/Describe.h"
#include "ui/dialogs/ToolTip.h"

namespace DeziDUzadu {

class AnimatorToolTip : public ToolTip {
 public:
  static void describe(engine::scene::TypeBuilder<AnimatorToolTip>& t);
  void onCreate() override;
  void show(const engine::RectTransform& target) override;
  void hide() override;

 protected:

  std::string animatorBoolAlias;
  engine::Ref<engine::Animator> animator;

 private:
  void setShown(bool shown);

  std::int32_t boolID = 0;
};

}  // namespace DeziDUzadu
