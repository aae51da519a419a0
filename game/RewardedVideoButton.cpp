#include "game/RewardedVideoButton.h"

#include "platform/ads/AdNetwork.h"
#include "platform/ads/Advertisement.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"

using namespace engine;

namespace rebound {

void RewardedVideoButton::onEnable() {
  waited_ = 0;
  shown_ = State::Unknown;
  show(current());
}

RewardedVideoButton::State RewardedVideoButton::current() const {
  if (ads::Advertisement::isReady()) return State::Ready;
  if (!ads::Advertisement::isInitialized() || waited_ >= giveUpSeconds) return State::Unavailable;
  return State::Loading;
}

void RewardedVideoButton::show(State state) {
  if (state == shown_) return;
  shown_ = state;
  if (button) button->setInteractable(state == State::Ready);
  if (label) label->setText(state == State::Ready ? readyText : state == State::Loading ? loadingText : unavailableText);
  if (icon) icon->setActive(state != State::Loading);
  if (spinner) spinner->setActive(state == State::Loading);
}

void RewardedVideoButton::onUpdate() {
  // Real time: the wait and the spinner go on whatever the game's clock does. The wait counts
  // from the last moment a video was ready or on the screen, so that a new one, loading after a
  // video was watched or skipped, gets its whole wait.
  bool videoThere = ads::Advertisement::isReady() || ads::AdNetwork::current().fullScreen();
  waited_ = videoThere ? 0 : waited_ + Time::unscaledDeltaTime();
  show(current());
  if (spinner && shown_ == State::Loading) {
    Vec3 angles = spinner->transform().localEulerAngles();
    spinner->transform().setLocalEulerAngles({0, 0, angles.z - 360 * spinnerTurnsPerSecond * Time::unscaledDeltaTime()});
  }
}

void RewardedVideoButton::describe(scene::TypeBuilder<RewardedVideoButton>& t) {
  t.field("button", &RewardedVideoButton::button);
  t.field("label", &RewardedVideoButton::label);
  t.field("icon", &RewardedVideoButton::icon);
  t.field("spinner", &RewardedVideoButton::spinner);
  t.field("readyText", &RewardedVideoButton::readyText);
  t.field("loadingText", &RewardedVideoButton::loadingText);
  t.field("unavailableText", &RewardedVideoButton::unavailableText);
  t.field("giveUpSeconds", &RewardedVideoButton::giveUpSeconds);
  t.field("spinnerTurnsPerSecond", &RewardedVideoButton::spinnerTurnsPerSecond);
}

}  // namespace rebound
