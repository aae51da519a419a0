// One dialog for the ModalManager to build: the name it is requested by and the template copied
// for it, which carries an IModal component.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Describe.h"

namespace DeziDUzadu {

struct Modal {
  static void describe(engine::scene::StructBuilder<Modal>& t);
  std::string modalname;
  engine::Ref<engine::SceneObject> modaltemplate;
};

}  // namespace DeziDUzadu
