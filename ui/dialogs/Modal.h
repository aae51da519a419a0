// One dialog for the ModalManager to build: the name it is requested by and the template copied
// for it, which carries an IModal component.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace DeziDUzadu {

struct Modal {
  std::string modalname;
  engine::Ref<engine::SceneObject> modaltemplate;
};

}  // namespace DeziDUzadu
