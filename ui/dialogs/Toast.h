// One toast for the NotificationManager to build: the name it is requested by and the template
// copied for it, which carries an IToast component.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Describe.h"

namespace DeziDUzadu {

struct Toast {
  static void describe(engine::scene::StructBuilder<Toast>& t);
  std::string toastname;
  engine::Ref<engine::SceneObject> toastTemplate;
};

}  // namespace DeziDUzadu
