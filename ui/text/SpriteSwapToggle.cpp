/*
 * Keeps an image's sprite in step with a toggle: onStart shows the present state and subscribes,
 * each change then goes through show, and onDestroy ends the subscription.
 */
#include "ui/text/SpriteSwapToggle.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void SpriteSwapToggle::onStart() {
  if (!toggle || !toggleImage) {
    engine::log("SpriteSwapToggle on '" + object().name() + "': its toggle or image is not set, so nothing swaps");
    // Leaving here keeps toggleListener_ at 0, so onDestroy has nothing to remove.
    return;
  }
  // The listener reports changes only, so the first state is shown directly.
  show(toggle->isOn());
  toggleListener_ = toggle->onValueChanged.addListener([this](bool on) { show(on); });
}

// The toggle may outlive this component: its listener must not call a destroyed one.
void SpriteSwapToggle::onDestroy() {
  if (toggle && toggleListener_) toggle->onValueChanged.removeListener(toggleListener_);
}

void SpriteSwapToggle::show(bool on) {
  if (toggleImage) toggleImage->setSprite(on ? OnSprite : OffSprite);
}

void SpriteSwapToggle::describe(engine::scene::TypeBuilder<SpriteSwapToggle>& t) {
  t.field("toggle", &SpriteSwapToggle::toggle);
  t.field("toggleImage", &SpriteSwapToggle::toggleImage);
  t.field("OnSprite", &SpriteSwapToggle::OnSprite);
  t.field("OffSprite", &SpriteSwapToggle::OffSprite);
}

}  // namespace DeziDUzadu
