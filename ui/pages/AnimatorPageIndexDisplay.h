// One marker (a dot) per page of the pager on the same object, the current page's highlighted
// through a bool parameter of the marker's state machine; clicking a marker asks the pager for
// its page. Markers are copies of a template that carries an Animator and a Button, placed under
// indexContainer; every build of the pager adds or removes markers at the end so that there is
// one per page.
#pragma once

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Describe.h"
#include "ui/pages/IStatusChanged.h"
#include "ui/pages/PageController.h"

namespace DeziDUzadu {

class AnimatorPageIndexDisplay : public engine::Component, public IStatusChanged {
 private:
  engine::Ref<PageController> controller;
  engine::Ref<engine::SceneObject> indexContainer;
  engine::Ref<engine::SceneObject> indexTemplate;
  // Marker i belongs to page i.
  std::vector<engine::Ref<engine::Animator>> indexObjects;
  std::string animatorBoolAlias;
  engine::Ref<engine::Animator> currentAnim;
  int boolID = 0;

 public:
  static void describe(engine::scene::TypeBuilder<AnimatorPageIndexDisplay>& t);
  // Moves the highlight to the marker of `newStatus`; with no marker for it nothing is highlighted.
  void statusChanged(int newStatus) override;
  // Reconciles the markers with the page count and highlights the current page's marker (none
  // while the pager has no current page). An unchanged count leaves everything as it was.
  void initialize() override;

 private:
  // A template without an Animator or a Button, or a missing container, is logged.
  bool canMakeMarkers() const;
  void addMarker(int page);
  void highlight(const engine::Ref<engine::Animator>& marker);
};

}  // namespace DeziDUzadu
