// The game-over card's CONTINUE button, which plays a rewarded video: disabled with a turning
// spinner while the video loads, active once it is ready, and saying so when none comes.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace rebound {

class RewardedVideoButton : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<RewardedVideoButton>& t);
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Text> label;
  engine::Ref<engine::SceneObject> icon;     // shown when the button can be used
  engine::Ref<engine::SceneObject> spinner;  // shown, turning, while the video loads
  std::string readyText = "CONTINUE";
  std::string loadingText = "LOADING";
  std::string unavailableText = "NO VIDEO";
  float giveUpSeconds = 8;  // of waiting for a video before the card says that none comes
  float spinnerTurnsPerSecond = 1;

  void onEnable() override;
  void onUpdate() override;

 private:
  enum class State { Unknown, Ready, Loading, Unavailable };
  State current() const;
  void show(State state);

  State shown_ = State::Unknown;
  float waited_ = 0;
};

}  // namespace rebound
