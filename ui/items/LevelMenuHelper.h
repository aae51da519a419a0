// Scene settings for building a level menu: the level names and the entry template. Nothing in
// the toolkit reads them; a scene's own code may.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Describe.h"

namespace DeziDUzadu {

class LevelMenuHelper : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<LevelMenuHelper>& t);
  std::vector<std::string> scenes;
  engine::Ref<engine::SceneObject> levelItemTemplate;
};

}  // namespace DeziDUzadu
