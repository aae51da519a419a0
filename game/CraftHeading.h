// Points the craft the way it flies: its picture is turned round whenever the craft moves against
// its own up axis, so that its nose, not its flame, leads.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace rebound {

class PlayerController;

class CraftHeading : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<CraftHeading>& t);
  engine::Ref<PlayerController> player;
  engine::Ref<engine::ui::Image> image;
  engine::ui::Sprite forward;  // nose along the up axis
  engine::ui::Sprite turned;   // nose against it

  void onLateUpdate() override;
};

}  // namespace rebound
