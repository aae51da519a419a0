// A page that the user drags along one axis. Released with a corner outside its pager's
// rectangle, it asks the pager above it for the next page (dragged towards higher coordinates)
// or the previous one (towards lower ones, or not moved along the axis); released fully inside,
// it goes back. Its movements jump at once to the pager's reference positions.
#pragma once

#include "platform/core/Camera.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/scene/Describe.h"
#include "ui/foundation/MBoundsCheck.h"
#include "ui/pages/IPage.h"
#include "ui/pages/PageController.h"
#include "ui/pages/Swipable.h"

namespace DeziDUzadu {

class DraggablePage : public Swipable, public IPage, public MBoundsCheck {
 protected:
  engine::Ref<PageController> controller;

 private:
  engine::Ref<engine::RectTransform> pageRect;
  engine::Ref<engine::RectTransform> controllerRect;
  engine::Ref<engine::Camera> cam;

 public:
  static void describe(engine::scene::TypeBuilder<DraggablePage>& t);
  engine::SceneEvent<> OnActivation;
  engine::SceneEvent<> OnDeactivation;

  engine::SceneObject& pageObject() override { return object(); }
  void onCreate() override;
  void leaveUpOrRight() override;
  void leaveDownOrLeft() override;
  void enterUpOrRight() override;
  void enterDownOrLeft() override;
  void returnToMiddle() override;
  void onBecameActive() override { OnActivation.invoke(); }
  void onBecameInactive() override { OnDeactivation.invoke(); }

  void onEndDrag(engine::ui::PointerEventData& eventData) override;
  // A corner of the page outside the pager's rectangle on the screen.
  bool boundsCheck() override;

 private:
  // Asks the nearest IChangePage at or above the page for the next or the previous page; a
  // refusal sends the page back to the middle.
  void askForPage(bool upOrRight);
  void jumpTo(PageController::Place place);
};

}  // namespace DeziDUzadu
