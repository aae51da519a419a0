// A free-standing button that asks the nearest receiver above it (ILevelChangeRequest) for one
// fixed level: by name when it has one, else by index, when its button is clicked (or a scene
// event calls requestLevel: a key, say). Needs a button on its own object.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Button.h"

namespace DeziDUzadu {

class LevelChangeButton : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<LevelChangeButton>& t);
  void onStart() override;

  void requestLevel();

 private:
  std::string levelname;  // may be empty: then levelID counts
  std::int32_t levelID = 0;
  engine::Ref<engine::ui::Button> button;  // found when the component starts
};

}  // namespace DeziDUzadu
