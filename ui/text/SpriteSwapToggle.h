// Shows one of two pictures in an image according to a toggle's state.
//
//   {"type": "SpriteSwapToggle", "toggle": "/Canvas/Sound:Toggle", "toggleImage": "/Canvas/Sound/Icon:Image",
//    "OnSprite": "pictures/soundOn.png", "OffSprite": "pictures/soundOff.png"}
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"

namespace DeziDUzadu {

class SpriteSwapToggle : public engine::Component {
 private:
  engine::Ref<engine::ui::Toggle> toggle;
  engine::Ref<engine::ui::Image> toggleImage;
  engine::ui::Sprite OnSprite;
  engine::ui::Sprite OffSprite;

 public:
  static void describe(engine::scene::TypeBuilder<SpriteSwapToggle>& t);
  void onStart() override;
  void onDestroy() override;

 private:
  void show(bool on);

  engine::ListenerId toggleListener_ = 0;  // 0: none
};

}  // namespace DeziDUzadu
