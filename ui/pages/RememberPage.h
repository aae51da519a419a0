// Remembers the pager's last requested page in the persistent store and opens it again at the
// next start. It presets the pager while the scene's components are created, so the pager builds
// its list twice at startup, both times with the remembered page. A stored page past the pager's
// last is read as the last (and stored so), with one log line; an empty pager opens none.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "ui/pages/IStatusChanged.h"
#include "ui/pages/PageController.h"

namespace DeziDUzadu {

class RememberPage : public engine::Component, public IStatusChanged {
 public:
  static void describe(engine::scene::TypeBuilder<RememberPage>& t);
  int lastPage = -1;
  std::string PrefKey = "OverviewPageControllerKey";
  engine::Ref<PageController> controller;

  void onCreate() override;
  // Also at the end of the scene and of the program. The store saves to disk at its own time.
  void onDisable() override;

  void statusChanged(int newStatus) override { lastPage = newStatus; }
  void initialize() override {}
};

}  // namespace DeziDUzadu
