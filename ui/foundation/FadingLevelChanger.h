// Carries out level-change requests raised up the hierarchy by level buttons: fades the screen
// to black with the scene's SimpleFader, removes the tween manager and loads the level. Nothing
// fades back in; the new level starts without the old fader.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/scene/Describe.h"
#include "tween/Easing.h"
#include "ui/foundation/ILevelChangeRequest.h"

namespace DeziDUzadu {

class FadingLevelChanger : public engine::Component, public ILevelChangeRequest {
 public:
  static void describe(engine::scene::TypeBuilder<FadingLevelChanger>& t);
  // The fade to black.
  EasingTypes easing = EasingTypes::Linear;
  float animationLength = 0.7f;

  // The level at this index of the build list.
  void changeLevelTo(int levelID) override;
  // The level of this name.
  void changeLevelTo(std::string levelName) override;

 private:
  void fadeOutThen(std::function<void()> loadLevel);
};

}  // namespace DeziDUzadu
