/*
 * Binds a menu entry's button and labels to one level. onCreate connects the click to
 * requestLevel, and initializeLevelItem stores the level and updates what is shown. A click reads
 * levelID at that moment, so the entry may be bound after its creation.
 */
#include "ui/items/LevelItem.h"

#include <string>
#include <utility>

#include "platform/core/Hierarchy.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "ui/foundation/ILevelChangeRequest.h"

namespace DeziDUzadu {

void LevelItem::describe(engine::scene::TypeBuilder<LevelItem>& t) {
  t.base<LevelBaseItem>();
  t.field("button", &LevelItem::button);
  t.field("LevelNameText", &LevelItem::LevelNameText);
  t.field("NumberText", &LevelItem::NumberText);
}

void LevelItem::onCreate() {
  if (!button || !LevelNameText) engine::log("LevelItem on '" + object().name() + "' needs a button and a name label");
  // A missing label is only logged, while without a button there is nothing to listen to.
  if (!button) return;
  button->onClick.addListener([self = engine::Ref<LevelItem>(this)] {
    if (self) self->requestLevel();
  });
}

void LevelItem::requestLevel() {
  engine::executeUp<ILevelChangeRequest>(&object(),
                                         [this](ILevelChangeRequest& changer) { changer.changeLevelTo(levelID); });
}

void LevelItem::initializeLevelItem(std::string name, int id) {
  // `name` is moved away here, so the lines below read levelname instead.
  LevelBaseItem::initializeLevelItem(std::move(name), id);
  if (LevelNameText) LevelNameText->setText(levelname);
  // A menu that has already registered this entry, as addItem does, keeps it filed under the
  // earlier object name.
  object().setName(levelname);
  // Widened first, so that the largest index still gets its number.
  if (NumberText) NumberText->setText(std::to_string(static_cast<std::int64_t>(id) + 1));
}

}  // namespace DeziDUzadu
