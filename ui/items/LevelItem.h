// A level menu entry: a button with a name label and an optional number label. A click asks
// the nearest receiver above it (ILevelChangeRequest) for the entry's level, by index.
#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/items/LevelBaseItem.h"

namespace DeziDUzadu {

class LevelItem : public LevelBaseItem {
 public:
  static void describe(engine::scene::TypeBuilder<LevelItem>& t);
  void onCreate() override;
  // Shows the name, numbers the entry from 1 (indices start at 0) and names its object after the level.
  void initializeLevelItem(std::string name, int id) override;

 private:
  void requestLevel();

  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Text> LevelNameText;
  engine::Ref<engine::ui::Text> NumberText;  // optional
};

}  // namespace DeziDUzadu
