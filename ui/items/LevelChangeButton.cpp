/*
 * Turns a button click into a level request that travels up the hierarchy from this object.
 * onStart connects the two.
 */
#include "ui/items/LevelChangeButton.h"

#include "platform/core/Hierarchy.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Registry.h"
#include "ui/items/ILevelChangeRequest.h"

namespace DeziDUzadu {

void LevelChangeButton::describe(engine::scene::TypeBuilder<LevelChangeButton>& t) {
  t.field("levelname", &LevelChangeButton::levelname);
  t.field("levelID", &LevelChangeButton::levelID);
  t.method("requestLevel", &LevelChangeButton::requestLevel);
}

void LevelChangeButton::onStart() {
  button.reset(getComponent<engine::ui::Button>());
  if (!button) {
    engine::log("LevelChangeButton on '" + object().name() + "' needs a button on its object");
    return;
  }
  // The listener belongs to the button, so it holds a Ref and does nothing once this component is
  // gone.
  button->onClick.addListener([self = engine::Ref<LevelChangeButton>(this)] {
    if (self) self->requestLevel();
  });
}

void LevelChangeButton::requestLevel() {
  engine::executeUp<ILevelChangeRequest>(&object(), [this](ILevelChangeRequest& changer) {
    // The name wins: "Forest" with levelID 3 asks for "Forest", an empty name with levelID 3 asks
    // for index 3.
    if (levelname.empty()) changer.changeLevelTo(levelID);
    else changer.changeLevelTo(levelname);
  });
}

}  // namespace DeziDUzadu
